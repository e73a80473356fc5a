/*
 * A framed, centred status-bar label that emits Clicked when the left button is released over it.
 */
#include "ui/window/StatusBox.h"

#include <QMouseEvent>

namespace tav {

StatusBox::StatusBox(const QString &toolTip, QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setToolTip(toolTip);
}

void StatusBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must fall inside the box, so a press that is dragged out of it is not a click.
    // The base handler runs in every case.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace tav
