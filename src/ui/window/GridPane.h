#pragma once

#include "shell/GridLayout.h"
#include "ui/grid/NotifyingGridOwner.h"

#include <QPointer>
#include <Qt>

#include <memory>

class QWidget;

namespace tav {

class IndexData;
class Interaction;
class TAVGrid;
class TAVTextBox;
class TextBoxGridEditor;
struct IndexStyle;
struct ProgramSettings;

// The data-entry grid of the open index: the grid widget over the view's records with the
// rich edit box for typing, in the program's font, with the column layout kept in the
// index. Made when an index opens and dropped when it closes.
class GridPane
{
public:
    // The notices tell the window of new records, row changes and stored cells.
    GridPane(IndexData &view, Interaction &ui, const ProgramSettings &settings,
        NotifyingGridOwner::Notices notices, QWidget *parent);
    ~GridPane();
    GridPane(const GridPane &) = delete;
    GridPane &operator=(const GridPane &) = delete;

    TAVGrid &Grid() { return *m_grid; }
    // The rich edit box the grid opens over a cell.
    TAVTextBox &EditBox();
    QWidget *Widget() const;

    // Shows the columns the index's layout names, in its order and widths, with its row
    // height in lines, and the records from the first.
    void ShowWithLayout(const IndexStyle &style);
    // The layout as the grid shows it now, to be kept with the index.
    GridLayout::State State() const;
    // Stores the edits of the current row.
    void Commit();

private:
    // The window's look at a key in the open edit box, before the grid's: true when taken.
    bool EditBoxKey(int &key, Qt::KeyboardModifiers &modifiers);

    NotifyingGridOwner m_owner;
    // Deleted first, by hand: the grid holds on to the edit box and the owner.
    QPointer<TAVGrid> m_grid;
    std::unique_ptr<TextBoxGridEditor> m_editor;
};

} // namespace tav
