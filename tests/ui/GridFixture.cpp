/*
 * Builds the shared grid test setup and turns key and mouse actions into Qt events sent straight
 * to the widget that handles them. Keys go to the edit box while the grid is editing, and to the
 * grid otherwise. Mouse events go to the viewport, with a global position mapped from the viewport
 * point. Points are computed from the grid's current metrics and columns, so they follow any
 * change in layout.
 */
#include "GridFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tav::test {

GridFixture::GridFixture()
{
    // Beeps are counted in beeps instead of sounded, so a test can check how many the grid gave.
    grid.SetBeepHandler([this] { ++beeps; });
    grid.Initialize(owner, editor, ui);
    grid.show();
    // Below the rows stands the strip with the navigation buttons, as high as a bar.
    grid.resize(
        500, grid.Metrics().HeadHeight() + 4 * grid.RowHeight() + grid.Metrics().HeadWidth());
    grid.RedrawGrid();
    grid.ShowRecords(QString(), QString());
}

void GridFixture::Press(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Chosen at each press, so keys follow the edit box as it opens and closes.
    QWidget *target = grid.Editing() ? static_cast<QWidget *>(&editor.Box()) : &grid;
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

void GridFixture::Type(const QString &text)
{
    // Each character is sent with its upper-case form as the key code and itself as the text, so
    // "a" sends key A with text "a".
    for (const QChar character : text)
        Press(QChar(character).toUpper().unicode(), Qt::NoModifier, QString(character));
}

QPoint GridFixture::HeadingPoint(int row) const
{
    return QPoint(grid.Metrics().HeadWidth() / 2, grid.Metrics().RowTop(row) + 2);
}

QPoint GridFixture::CellPoint(int row, int col) const
{
    // Five pixels inside the column's left edge and two below the row's top, so the point lies
    // within the cell and not on an edge.
    return QPoint(grid.Columns().ScreenLeft(col) + 5, grid.Metrics().RowTop(row) + 2);
}

QPoint GridFixture::CornerPoint() const
{
    return QPoint(2, 2);
}

void GridFixture::SendMouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button,
    Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    const QPointF local(at);
    QMouseEvent event(type, local, grid.viewport()->mapToGlobal(local), button, buttons, modifiers);
    QApplication::sendEvent(grid.viewport(), &event);
}

void GridFixture::MousePress(
    const QPoint &at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A press names its button both as the changed button and as the held buttons.
    SendMouse(QEvent::MouseButtonPress, at, button, button, modifiers);
}

void GridFixture::MouseDrag(const QPoint &to, Qt::KeyboardModifiers modifiers)
{
    // A drag move has no changing button but reports the left button as held.
    SendMouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
}

void GridFixture::MouseRelease(
    const QPoint &at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A release names its button as the changed one and reports no buttons still held.
    SendMouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

void GridFixture::Click(const QPoint &at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    MousePress(at, button, modifiers);
    MouseRelease(at, button, modifiers);
}

} // namespace tav::test
