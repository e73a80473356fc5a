#pragma once

#include <QObject>

namespace tav {

// Installed on the application while a long operation runs inside a command: the events the
// operation lets run must not start another command, so keys, clicks, wheel turns and
// shortcuts are dropped, except in a dialog the operation itself shows. Escape is turned
// into the program-wide cancel flag.
class BusyInputFilter : public QObject
{
    Q_OBJECT

public:
    explicit BusyInputFilter(bool &cancelFlag, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool &m_cancel;
};

} // namespace tav
