#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QDialog;

// Answers the modal dialogs a test brings up, as a user would: message boxes get the button
// asked for (or their escape button), file dialogs the next scripted path (an empty one or
// none left cancels), item lists the item named (none cancels). Every message box is
// recorded as "title: text". The program's own dialogs are answered by scripted steps, one
// a turn: each fills a dialog in and clicks its buttons; with none left it is cancelled.
class DialogResponder : public QObject
{
public:
    explicit DialogResponder(QMessageBox::StandardButton answer = QMessageBox::Ok);

    QStringList messages;
    std::deque<QString> files;
    QString item;
    QMessageBox::StandardButton answer;
    std::deque<std::function<void(QDialog &)>> steps;

private:
    void Respond();
    void Step(QDialog &dialog);

    QTimer m_timer;
    // A step runs in its own turn, and may bring up a message box while it runs; the dialog
    // gets no further step until it is done.
    bool m_stepRunning = false;
};
