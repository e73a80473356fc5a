/*
 * Saves and restores the grid's column layout in IndexStyle as text. ColumnOrder holds the shown
 * captions, each followed by ';'. ColumnWidth holds every column's width in column order, each
 * followed by ';'. Restore starts with all columns hidden and shows each one as its caption is
 * found, so a column missing from the stored order stays hidden.
 */
#include "shell/GridLayout.h"

#include "generation/IndexStyle.h"

#include <algorithm>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// Returns -1 when no column has the caption; Restore's show ignores -1.
int FindCaption(const std::vector<GridColumn> &columns, const QString &caption)
{
    const auto found = std::find_if(columns.begin(), columns.end(),
        [&caption](const GridColumn &column) { return column.caption == caption; });
    return found == columns.end() ? -1 : int(found - columns.begin());
}

} // namespace

int GridLayout::State::HiddenCount() const
{
    return int(std::count_if(
        columns.begin(), columns.end(), [](const GridColumn &column) { return !column.visible; }));
}

void GridLayout::Record(const State &grid, IndexStyle &style)
{
    QString order;
    for (const int column : grid.displayOrder) {
        // Display-order entries outside the column list are skipped, not written.
        if (column >= 0 && size_t(column) < grid.columns.size())
            order += grid.columns[size_t(column)].caption + u';';
    }
    QString widths;
    // Hidden columns' widths are written too, so each entry lines up with its column on restore.
    // Example: widths 120, 80 and 60 give "120;80;60;".
    for (const GridColumn &column : grid.columns)
        widths += QString::number(column.width) + u';';
    style.ColumnOrder = order;
    style.ColumnWidth = widths;
    style.RowHeight = grid.rowHeight;
}

GridLayout::State GridLayout::Restore(
    const IndexStyle &style, std::vector<GridColumn> columns, int gridWidth)
{
    State grid { std::move(columns), {}, style.RowHeight };
    for (GridColumn &column : grid.columns)
        column.visible = false;
    const auto show = [&grid](int column) {
        // A caption that names no column, or one already shown, changes nothing.
        if (column < 0 || grid.columns[size_t(column)].visible)
            return;
        grid.columns[size_t(column)].visible = true;
        grid.displayOrder.push_back(column);
    };

    // With no stored order, Main, Sub1 and Page are shown, leaving out any whose caption is not
    // found.
    if (style.ColumnOrder.isEmpty()) {
        for (const QString &caption : { u"Main"_s, u"Sub1"_s, u"Page"_s })
            show(FindCaption(grid.columns, caption));
        const int shown = int(grid.displayOrder.size());
        for (const int column : grid.displayOrder)
            grid.columns[size_t(column)].width = shown ? gridWidth / shown : 0;
        return grid;
    }
    // SkipEmptyParts drops the empty piece after the final ';'. A caption repeated in the text is
    // shown only once.
    for (const QString &caption : style.ColumnOrder.split(u';', Qt::SkipEmptyParts))
        show(FindCaption(grid.columns, caption));
    // Empty pieces are kept here, so the i-th entry stays matched with column i; an empty entry
    // leaves that width unchanged.
    const QStringList widths = style.ColumnWidth.split(u';');
    for (size_t i = 0; i < grid.columns.size() && i < size_t(widths.size()); ++i) {
        if (!widths[qsizetype(i)].isEmpty())
            grid.columns[i].width = int(widths[qsizetype(i)].toDouble());
    }
    return grid;
}

} // namespace tav
