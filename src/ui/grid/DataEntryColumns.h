#pragma once

#include <QList>

namespace tav {

class GridColumns;

// The columns of the main window's grid, numbered as the record's fields + 1, and the rules
// that keep the shown ones in a fixed order: the record number, the headings and the page,
// then the dates and the initials.
class DataEntryColumns
{
public:
    static constexpr int Record = 1;
    static constexpr int Main = 2;
    static constexpr int Sub1 = 3;
    static constexpr int Sub2 = 4;
    static constexpr int Sub3 = 5;
    static constexpr int Page = 6;
    static constexpr int Created = 12;
    static constexpr int Edited = 13;
    static constexpr int Creator = 14;
    static constexpr int Editor = 15;

    // The order shown columns are kept in.
    static const QList<int> &FixedOrder();
    // Refills the display positions with the shown columns in the fixed order. A shown column
    // that has no place in it (a key or flag column named by an old layout) is hidden, since
    // no command could show or hide it.
    static void NormalizeOrder(GridColumns &columns);
    // Shows the subheading columns the number of levels uses and hides the others; when any
    // column was shown or hidden (true) the order is normalized, which puts Sub1 back
    // between Main and Page.
    static bool AdjustToLevels(GridColumns &columns, int subheadingLevels);
};

} // namespace tav
