/*
 * Pushes the wait cursor when constructed and pops it when destroyed.
 */
#include "ui/common/WaitCursor.h"

#include <QApplication>

namespace tav {

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace tav
