#pragma once

#include "storage/IndexRecord.h"

#include <QString>

#include <vector>

namespace tav {

// Records as they travel on the clipboard. The program's own copy is a private type of
// tab-separated lines (Main, Sub1, Sub2, Sub3, Page, Marked, Deleted, Date Created, Owner)
// in which a tab, line break or backslash inside a field is written "\t", "\n", "\\", so
// that every character comes back. Beside it goes plain text for other programs: one row
// per record of Main, Sub1, Sub2, Sub3 and Page, which a spreadsheet takes as cells, and
// which "Paste as Records" turns back into records.
class RecordClipboardText
{
public:
    // The private type of the data-entry grid's records; a grid with a label of its own
    // (the option dialogs' lists) gets a type of its own, so it pastes only its records.
    static QString MimeType(const QString &gridLabel = QString());

    static QString Private(const std::vector<IndexRecord> &records);
    static QString Plain(const std::vector<IndexRecord> &records);

    // The records of a private copy; an empty list when text is not one.
    static std::vector<IndexRecord> FromPrivate(const QString &text);
    // Rows of tab-separated text: Main, Sub1, Sub2, Sub3 and Page; missing cells are empty,
    // cells beyond the fifth are left out, blank rows give no record.
    static std::vector<IndexRecord> FromPlain(const QString &text);
};

} // namespace tav
