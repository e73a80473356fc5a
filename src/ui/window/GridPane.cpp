#include "ui/window/GridPane.h"

#include "generation/IndexStyle.h"
#include "shell/ProgramSettings.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/textbox/TextBoxGridEditor.h"

namespace tav {

GridPane::GridPane(IndexData &view, Interaction &ui, const ProgramSettings &settings,
    NotifyingGridOwner::Notices notices, QWidget *parent)
    : m_owner(view, ui, settings.UndoSteps, std::move(notices))
    , m_grid(new TAVGrid(parent))
    , m_editor(std::make_unique<TextBoxGridEditor>(m_grid->viewport()))
{
    GridFont font;
    font.Name = font.AltFont1 = font.AltFont2 = settings.FontName;
    font.Size = settings.FontSize;
    m_grid->SetFont(font);
    m_grid->SetRevealCodes(settings.RevealCodes);
    m_grid->SetAllowColSizing(true);
    m_grid->SetAllowRowSizing(true);
    m_grid->Scrolling().SetAbsolutePositioning(settings.AbsolutePositioning);
    m_grid->Scrolling().SetUseMouseWheel(settings.UseMouseWheel);
    // The box shows what the cells show: the codes as text, or ignored and hidden text in
    // the program's colours.
    TAVTextBox &box = m_editor->Box();
    box.SetRevealCodes(settings.RevealCodes);
    box.SetIgnoreColor(quint32(settings.IgnoredTextColor));
    box.SetHideColor(quint32(settings.HiddenTextColor));
    m_grid->Initialize(m_owner, *m_editor, ui);
    m_editor->SetKeyPreview(
        [this](int &key, Qt::KeyboardModifiers &modifiers) { return EditBoxKey(key, modifiers); });
}

GridPane::~GridPane()
{
    delete m_grid;
}

TAVTextBox &GridPane::EditBox()
{
    return m_editor->Box();
}

QWidget *GridPane::Widget() const
{
    return m_grid;
}

void GridPane::ShowWithLayout(const IndexStyle &style)
{
    GridColumns &columns = m_grid->Columns();
    std::vector<GridColumn> current;
    for (int col = 1; col <= columns.Cols(); ++col)
        current.push_back({ columns.ColCaption(col), columns.ColWidth(col), true });
    const GridLayout::State layout
        = GridLayout::Restore(style, std::move(current), m_grid->viewport()->width());
    for (int col = 1; col <= columns.Cols(); ++col) {
        columns.SetColVisible(col, layout.columns[size_t(col - 1)].visible);
        columns.SetColWidth(col, layout.columns[size_t(col - 1)].width);
    }
    for (int position = 1; position <= columns.Cols(); ++position) {
        const size_t index = size_t(position - 1);
        columns.SetColOrder(
            position, index < layout.displayOrder.size() ? layout.displayOrder[index] + 1 : 0);
    }
    m_grid->SetupColumns(true);
    m_grid->SetRowHeight(layout.rowHeight * m_grid->Metrics().TextHeight());
    m_grid->ShowRecords(QString(), QString());
}

GridLayout::State GridPane::State() const
{
    const GridColumns &columns = m_grid->Columns();
    GridLayout::State state;
    for (int col = 1; col <= columns.Cols(); ++col)
        state.columns.push_back(
            { columns.ColCaption(col), columns.ColWidth(col), columns.ColVisible(col) });
    for (int position = 1; position <= columns.Cols(); ++position) {
        if (const int col = columns.ColOrder(position); col > 0)
            state.displayOrder.push_back(col - 1);
    }
    state.rowHeight = m_grid->Metrics().LinesPerRow();
    return state;
}

void GridPane::Commit()
{
    m_grid->CommitAll(false);
}

bool GridPane::EditBoxKey(int &key, Qt::KeyboardModifiers &modifiers)
{
    // Enter, Tab and the arrows are the grid's own keys in the box; copy, cut and paste are
    // the box's, which keep the formatting within the program.
    if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
        != Qt::ControlModifier)
        return false;
    if (key == Qt::Key_I) {
        // The Italic command on the box: the selection's italics turned over.
        TAVTextBox &box = m_editor->Box();
        box.SetSelItalic(!box.SelItalic());
        return true;
    }
    if (key == Qt::Key_Z) {
        // Undo is the grid's: the cell's stored text comes back, as with Esc.
        key = Qt::Key_Escape;
        modifiers = Qt::NoModifier;
    }
    return false;
}

} // namespace tav
