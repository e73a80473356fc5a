#pragma once

#include "FakeGridOwner.h"
#include "PlainTextGridEditor.h"
#include "support/RecordingInteraction.h"
#include "ui/grid/TAVGrid.h"

#include <QEvent>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace tav::test {

// Ten records in a grid that shows four whole rows; the caret starts on the first record in
// the Main column (display position 2, the Id column before it cannot be edited). Keys and
// mouse events reach the grid the way the user's do.
class GridFixture : public testing::Test
{
protected:
    static constexpr int Main = 2, Sub = 3, Page = 4;

    GridFixture();

    // A key going down and up on the focused widget: the grid, or its edit box when open.
    void Press(
        int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = QString());
    void Type(const QString &text);

    // Points of the surface: inside a row's heading, inside a cell, the corner.
    QPoint HeadingPoint(int row) const;
    QPoint CellPoint(int row, int col) const;
    QPoint CornerPoint() const;
    void MousePress(const QPoint &at, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A move with the left button held.
    void MouseDrag(const QPoint &to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void MouseRelease(const QPoint &at, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Click(const QPoint &at, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QStringList TakeLog() { return std::exchange(owner.log, {}); }
    QString Stored(int id, int col) const { return owner.RecordWithId(id).fields[col - 1]; }
    const QStringList &Marked() const { return grid.Selection().MarkedRecs(); }

    FakeGridOwner owner { 10 };
    RecordingInteraction ui;
    TAVGrid grid;
    PlainTextGridEditor editor { grid.viewport() };
    int beeps = 0;

private:
    void SendMouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button,
        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
};

// Records by number, as bookmarks: Ids(5, 6, 7) is { "5", "6", "7" }.
template <typename... Numbers> QStringList Ids(Numbers... numbers)
{
    return { QString::number(numbers)... };
}

} // namespace tav::test
