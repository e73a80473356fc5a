/*
 * Swallows user input application-wide while an operation runs, and records an Escape press in the
 * cancel flag it holds by reference.
 */
#include "ui/common/BusyInputFilter.h"

#include <QApplication>
#include <QKeyEvent>

namespace tav {

BusyInputFilter::BusyInputFilter(bool &cancelFlag, QObject *parent)
    : QObject(parent)
    , m_cancel(cancelFlag)
{
}

bool BusyInputFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            m_cancel = true;
        // The Escape press then goes the same way as any other key, dropped unless a modal dialog
        // is open.
        [[fallthrough]];
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
        // A message box of the running operation takes its answer as usual.
        return QApplication::activeModalWidget() == nullptr;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace tav
