/*
 * Answers a test's modal dialogs from a timer that fires every 10 ms. Each tick looks at the
 * active modal widget and, by its class, clicks a message box button, fills in or cancels an input
 * or file dialog, or hands any other dialog to the next scripted step. The message box, input and
 * file dialog cases are tried before the plain QDialog one because all three are QDialogs too.
 * Every answer is queued instead of run inside the tick, so a dialog that the answer opens is met
 * by a later tick.
 */
#include "DialogResponder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QPointer>

DialogResponder::DialogResponder(QMessageBox::StandardButton answerWith)
    : answer(answerWith)
{
    // The timer runs for the responder's whole life, so a dialog that appears at any point in the
    // test is answered within about one interval.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &DialogResponder::Respond);
    m_timer.start();
}

void DialogResponder::Respond()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        messages.append(box->windowTitle() + QStringLiteral(": ") + box->text());
        QAbstractButton *button = box->button(answer);
        // When the box lacks the requested button, its escape button is clicked, or else its first
        // button; a box with no buttons is left open.
        if (!button)
            button = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
        // Queued, so that a dialog the answer brings up is answered by the next turn rather
        // than inside this one, where the timer cannot fire again.
        if (button)
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    } else if (auto *list = qobject_cast<QInputDialog *>(modal)) {
        if (item.isEmpty()) {
            QMetaObject::invokeMethod(list, &QDialog::reject, Qt::QueuedConnection);
        } else {
            list->setTextValue(item);
            QMetaObject::invokeMethod(list, &QDialog::accept, Qt::QueuedConnection);
        }
    } else if (auto *chooser = qobject_cast<QFileDialog *>(modal)) {
        // Each file dialog uses up one scripted path; an empty path, or an empty queue, cancels
        // the dialog.
        const QString path = files.empty() ? QString() : files.front();
        if (!files.empty())
            files.pop_front();
        if (path.isEmpty()) {
            QMetaObject::invokeMethod(chooser, &QDialog::reject, Qt::QueuedConnection);
        } else {
            chooser->selectFile(path);
            // Called through a QDialog pointer, whose accept is a public virtual slot, so the file
            // dialog's own override still runs.
            QMetaObject::invokeMethod(
                chooser, [chooser] { static_cast<QDialog *>(chooser)->accept(); },
                Qt::QueuedConnection);
        }
    } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        Step(*dialog);
    }
}

void DialogResponder::Step(QDialog &dialog)
{
    // While a step is queued or running, later ticks on the same dialog do nothing, so one step is
    // not scheduled twice.
    if (m_stepRunning)
        return;
    if (steps.empty()) {
        QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    m_stepRunning = true;
    // The step is moved out of the queue, and the dialog is held by a QPointer: if the dialog
    // closes before the queued call, the step is skipped but the flag is still cleared.
    QMetaObject::invokeMethod(
        this,
        [this, target = QPointer<QDialog>(&dialog), step = std::move(steps.front())] {
            if (target)
                step(*target);
            m_stepRunning = false;
        },
        Qt::QueuedConnection);
    // Popping after the move removes the now-empty front entry.
    steps.pop_front();
}
