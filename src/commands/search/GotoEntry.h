#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tav {

class IndexData;
class Sorting;

// Go to Entry: the record whose headings are at or after typed ones in sorted order. With
// subheadings typed, the first record under the same Main whose headings begin with the
// typed ones; when there is none, the last record of that Main.
class GotoEntry
{
public:
    // headings: Main and up to three subheadings. Returns the record number, 0 when no
    // record sorts at or after them. Moves the sorted cursor.
    static qint32 Find(IndexData &sorted, const Sorting &sorting, const QStringList &headings);
    // The headings typed in one line, separated by ";" («cats; diet»), as Browse reads them.
    static QStringList SplitHeadings(const QString &line);
};

} // namespace tav
