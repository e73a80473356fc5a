/*
 * Lists the rows that share a record's stored headings, each as its shown page text and record
 * number, and finds a page in such a list by the way it is shown.
 */
#include "commands/search/EntryPages.h"

#include "storage/IndexData.h"

namespace tav {

QList<EntryPages::Page> EntryPages::Of(IndexData &sorted, qint32 record)
{
    QList<Page> pages;
    if (!sorted.FindRecord(record))
        return pages;
    const QString headings = sorted.Entry();
    // The walk stops at the first row whose Entry differs, so only rows that sit together in
    // sorted order are collected.
    for (; !sorted.EndOfFile() && sorted.Entry() == headings; sorted.MoveNext())
        pages.append({ Shown(sorted.Page()), sorted.Record() });
    return pages;
}

QString EntryPages::Shown(const QString &page)
{
    return page.isEmpty() ? QStringLiteral("<empty>") : page;
}

int EntryPages::IndexOf(const QList<Page> &pages, const QString &page)
{
    // An empty page is compared as "<empty>", the form the list holds it in.
    const QString shown = Shown(page);
    for (int i = 0; i < pages.size(); ++i) {
        if (pages[i].text == shown)
            return i;
    }
    return -1;
}

} // namespace tav
