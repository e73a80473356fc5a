#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace tav {

class IndexData;

// Find All Pages For Entry: the locators of the records that share one entry's four
// headings exactly, in sorted order, for the indexer to pick one to go to.
class EntryPages
{
public:
    struct Page
    {
        QString text; // the record's Page, "<empty>" when it has none
        qint32 record = 0;

        bool operator==(const Page &) const = default;
    };

    // From record on in sorted order, while the headings are those of record (stored text,
    // letter case counts). Nothing when the sorted cursor lacks record. Moves the cursor.
    static QList<Page> Of(IndexData &sorted, qint32 record);
    // How a Page shows in the list.
    static QString Shown(const QString &page);
    // The first item showing page (as Shown shows it); -1 when none does.
    static int IndexOf(const QList<Page> &pages, const QString &page);
};

} // namespace tav
