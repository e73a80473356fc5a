#pragma once

#include "commands/edit/RecordBatch.h"
#include "storage/IndexRecord.h"
#include "storage/RecordId.h"

#include <QString>

#include <vector>

namespace tav {

class IndexSession;
class Interaction;

// Copy, Cut and Paste of whole records: what goes onto the clipboard for a selection, and
// the records a paste adds. Cut and Paste are each one step of the undo history.
class RecordClipboardCommand
{
public:
    struct Copied
    {
        QString privateText; // the program's own type (RecordClipboardText::MimeType)
        QString plainText; // for other programs
    };

    RecordClipboardCommand(IndexSession &session, Interaction &ui);

    Copied Copy(const std::vector<RecordId> &ids) const;
    // Copies the records and takes them out of the index.
    Copied Cut(const std::vector<RecordId> &ids, RecordBatch::Result &result);
    // Adds the records, at the end of the index, with their flags.
    RecordBatch::Result Paste(std::vector<IndexRecord> records);

private:
    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
