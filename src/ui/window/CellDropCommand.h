#pragma once

namespace tav {

class IndexSession;
class TAVGrid;
struct GridCellDrop;

// A cell's contents dropped on another cell of the window's grid: the grid's row is stored
// first, then the text is copied or the two texts swapped as one step of the undo history,
// and the grid shows the target record as current. A drop the command cannot make (a column
// other than the headings and page) changes nothing.
class CellDropCommand
{
public:
    static void Run(IndexSession &session, TAVGrid &grid, const GridCellDrop &drop);
};

} // namespace tav
