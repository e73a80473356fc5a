#pragma once

#include <QList>

namespace tav {

// The columns of the main window's grid, numbered as the record's fields + 1, and the fixed
// order the shown ones are kept in: the record number, the headings and the page, then the
// dates and the initials (DataEntryColumnOrder keeps a grid's columns in it).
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
};

} // namespace tav
