#pragma once

#include "commands/edit/HeadingSwap.h"
#include "commands/edit/RecordBatch.h"
#include "storage/RecordId.h"

#include <QString>

#include <optional>
#include <vector>

namespace tav {

class Interaction;
class IndexSession;

// The record editing commands over a selection of records, each one step of the undo
// history: the window's Edit menu and pop-up menu and the command-line tool call them
// alike. A refused command (a field it cannot take) tells the user why and changes nothing.
class RecordEditCommand
{
public:
    enum class Kind {
        Duplicate,
        DuplicateSwap,
        DuplicateSwapCombine,
        Swap,
        Combine,
        Promote,
        Demote,
        ShiftLeft,
        ShiftRight,
        ShiftLeftToMain,
        Mark,
        Unmark,
        Delete,
        Undelete,
        PastePages,
        // These act on the first record of the selection as the current record.
        DuplicateEntry,
        DuplicateHeading, // the heading at field
        DuplicateMainHeading,
        ConvertCrossReference,
        PropagateHeading, // the new text of field is with; over the records of the view
    };

    // Fields are named by level: 1 Main, 2 Sub1, 3 Sub2, 4 Sub3, 5 Page.
    static constexpr int PageField = 5;

    struct Request
    {
        Kind kind = Kind::Mark;
        std::vector<RecordId> records; // the selection, in its order
        HeadingSwap::Mode mode = HeadingSwap::Mode::MainSub1; // Swap
        int field = 0; // the field picked; Combine, Promote, Demote and the shifts
        // The promote joiner or demote separator; the user's setting when not given.
        std::optional<QString> with;
        QString pages; // Paste Pages: "3,5,7"
        // Without a selection Promote and Demote work at the caret: they split the field's
        // text at the separator and move only the part before (Promote) or after (Demote).
        bool atCaret = false;
    };

    // ui hears the refusals, progress and cancel; the session's own when not given.
    explicit RecordEditCommand(IndexSession &session);
    RecordEditCommand(IndexSession &session, Interaction &ui);

    // Runs the request; the session is not told (ApplyRecordChanges is the caller's, so
    // that it can refresh once). An empty result with done false: refused or cancelled.
    RecordBatch::Result Run(const Request &request);

    // The step names ("Mark", "Shift Left") used in the undo history and in reports.
    static QString Verb(Kind kind);
    // The swap options the index keeps.
    SwapOptions SwapRules() const;

private:
    // Tells why field cannot be taken by the command; false when it can.
    bool RefuseField(Kind kind, int field);
    void Notice(const QString &text, const QString &title);
    // The commands that act on the current record.
    RecordBatch::Result RunOnCurrent(const Request &request);

    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
