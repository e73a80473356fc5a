#pragma once

#include <QDateTime>
#include <QString>

namespace tav {

// One record as a snapshot line holds it.
struct SnapshotRecord
{
    QString main, sub1, sub2, sub3, page;
    bool deleted = false;
    bool marked = false;
    QString editor, owner;
    QDateTime created, edited;
    // False for a line of fewer than eleven fields: only the texts are restored.
    bool complete = true;

    bool operator==(const SnapshotRecord &) const = default;
};

// The snapshot of an index: a text file beside it (extension "snp"), one line per record
// in record order, ending in CR LF, with eleven tab-separated fields: Main, Sub1, Sub2,
// Sub3, Page, Deleted, Marked, Editor, Owner, DateCreated, DateEdited. Flags are "True" or
// "False", dates "yyyy-MM-dd HH:mm:ss", which reads back as the same second.
//
// A tab, line feed or carriage return inside a field would split the record, so it is
// written "\t", "\n" or "\r", and a backslash is doubled where it would otherwise read as
// one of these; every other text, a folder path such as "C:\files" included, stays as it is.
class SnapshotFile
{
public:
    static QString DateFormat();
    static QString FormatLine(const SnapshotRecord &record);
    static SnapshotRecord ParseLine(const QString &line);

    static QString EncodeField(const QString &text);
    static QString DecodeField(const QString &text);
};

} // namespace tav
