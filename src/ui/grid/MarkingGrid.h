#pragma once

#include <QString>

class QWidget;

namespace tav {

// The grid as the marking of its rows sees it (GridRowMarker).
class MarkingGrid
{
public:
    virtual ~MarkingGrid() = default;

    virtual bool Appending() const = 0;
    virtual bool Editing() const = 0;
    virtual int GridRows() const = 0;
    virtual int GridCol() const = 0;
    virtual int BottomRow() const = 0;
    virtual QString RowBookmark(int displayRow) const = 0;
    virtual const QString &Top() const = 0;
    virtual const QString &Current() const = 0;
    virtual void CloseEditBox() = 0;
    virtual void DrawGrid(const QString &top) = 0;
    virtual bool NewCurrentRow(const QString &bookmark, const QString &top, int position) = 0;
    virtual void UnselectAllRows() = 0;
    virtual void UnselectAllColumns() = 0;

    // The widget the rows are drawn on.
    virtual QWidget &Surface() = 0;
};

} // namespace tav
