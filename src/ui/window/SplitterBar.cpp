/*
 * Draws the style's splitter handle and, while the left button is held, emits Dragged with the
 * pointer's height in the parent's coordinates.
 */
#include "ui/window/SplitterBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tav {

SplitterBar::SplitterBar(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::SplitVCursor);
}

void SplitterBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Uses the style's own splitter control, so the bar looks like a native splitter.
    style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
}

void SplitterBar::mouseMoveEvent(QMouseEvent *event)
{
    // A signal goes out on every move with the left button down, not only when the button is
    // released.
    if (event->buttons() & Qt::LeftButton)
        Q_EMIT Dragged(mapToParent(event->position().toPoint()).y());
}

} // namespace tav
