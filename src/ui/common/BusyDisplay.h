#pragma once

#include <QString>
#include <QtGlobal>

namespace tav {

// Where a long operation shows that it runs: a text, a progress bar out of a maximum, and the
// hint that Esc cancels. The main window's status bar is one.
class BusyDisplay
{
public:
    virtual ~BusyDisplay() = default;

    virtual void ShowBusy(const QString &text, qint64 maximum) = 0;
    virtual void SetProgress(qint64 value) = 0;
    virtual void ShowCancelHint() = 0;
    virtual void EndBusy() = 0;
};

} // namespace tav
