#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>

// Answers the modal dialogs a test brings up, as a user would: message boxes get the button
// asked for (or their escape button), file dialogs the next scripted path (an empty one or
// none left cancels), item lists the item named (none cancels). Every message box is
// recorded as "title: text".
class DialogResponder : public QObject
{
public:
    explicit DialogResponder(QMessageBox::StandardButton answer = QMessageBox::Ok);

    QStringList messages;
    std::deque<QString> files;
    QString item;
    QMessageBox::StandardButton answer;

private:
    void Respond();

    QTimer m_timer;
};
