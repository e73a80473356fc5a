#pragma once

namespace tav {

class GridColumns;

// Keeps the shown columns of the main window's grid in DataEntryColumns' fixed order and in
// step with the index's subheading levels.
class DataEntryColumnOrder
{
public:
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
