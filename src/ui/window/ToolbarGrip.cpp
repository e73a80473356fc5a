/*
 * Implements the drag handle of a toolbar. A press remembers where inside the toolbar the pointer
 * took hold, each move puts the toolbar so that this point stays under the pointer, and the
 * release emits Dropped so the area can pack the toolbars again. m_dragging links the three mouse
 * handlers, so moves and releases only count after a left press on the grip.
 */
#include "ui/window/ToolbarGrip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tav {

ToolbarGrip::ToolbarGrip(QWidget *toolbar)
    : QWidget(toolbar)
    , m_toolbar(toolbar)
{
    setCursor(Qt::SizeAllCursor);
    // Width is fixed by sizeHint, while the height follows the toolbar the grip sits in.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QSize ToolbarGrip::sizeHint() const
{
    return { style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, this), 16 };
}

void ToolbarGrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, this);
}

void ToolbarGrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragging = true;
    // Offset is the pointer in window coordinates minus the toolbar's top-left in window
    // coordinates. Example: pointer (130,40), area at (0,30) in the window, toolbar at (100,5) in
    // the area, giving an offset of (30,5).
    m_grabOffset = event->scenePosition().toPoint() - m_toolbar->pos()
        - m_toolbar->parentWidget()->mapTo(window(), QPoint(0, 0));
    // Raised so that it is drawn above the other toolbars while it is dragged across them.
    m_toolbar->raise();
}

void ToolbarGrip::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return QWidget::mouseMoveEvent(event);
    const QPoint inArea = event->scenePosition().toPoint()
        - m_toolbar->parentWidget()->mapTo(window(), QPoint(0, 0)) - m_grabOffset;
    m_toolbar->move(inArea);
}

void ToolbarGrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    Q_EMIT Dropped();
}

} // namespace tav
