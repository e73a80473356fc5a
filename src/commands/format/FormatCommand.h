#pragma once

#include "commands/edit/RecordBatch.h"
#include "storage/RecordId.h"
#include "text/FormatChange.h"

#include <vector>

namespace tav {

class IndexSession;
class Interaction;

// A Format menu command (an attribute, Plain or a case change) on one field of the selected
// records, as one step of the undo history; empty fields are left alone. The window's
// Format menu and the command-line tool call it alike.
class FormatCommand
{
public:
    // Fields are named by level: 1 Main, 2 Sub1, 3 Sub2, 4 Sub3, 5 Page.
    static constexpr int PageField = 5;

    struct Request
    {
        FormatChange::Kind kind = FormatChange::Kind::Bold;
        std::vector<RecordId> records;
        int field = 1;
    };

    // ui hears the progress and cancel; the session's own when not given.
    explicit FormatCommand(IndexSession &session);
    FormatCommand(IndexSession &session, Interaction &ui);

    // Runs the request; the session is not told (ApplyRecordChanges is the caller's). A
    // result with done false: cancelled, nothing changed.
    RecordBatch::Result Run(const Request &request);
    // The same through a batch the caller set up.
    static RecordBatch::Result Run(RecordBatch &batch, const Request &request);

private:
    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
