#pragma once

#include <QString>

namespace tav {

// What the four boxes at the right of the status bar say about the open index.
struct StatusTexts
{
    QString sortMethod;
    QString viewMode;
    QString recordCount;
    QString filter;

    // Nothing is said about the view while no index is open; the sort method is still named.
    static StatusTexts For(
        int sortMethod, bool indexOpen, int sortMode, bool grouped, bool filtered, int recordCount);
    static QString SortMethodName(int sortMethod);

    // The texts each box must have room for.
    static QString WidestSortMethod(); // " Letter by Letter (CMS)"
    static QString WidestViewMode(); // " (Page Ordered) "
    static QString WidestRecordCount(); // " 000000 "
    static QString WidestFilter(); // " Filtered "
};

} // namespace tav
