#pragma once

#include <QString>

namespace tav {

// What an add-in may ask of the program beyond answers: the window carries these out, tests
// record them.
class AddinHost
{
public:
    enum class View { AsEntered, Sorted, PageOrdered, Grouped };
    enum class WindowState { Minimized, Maximized, Normal };

    virtual ~AddinHost() = default;

    // The full path of the open index; empty when none is open.
    virtual QString IndexPath() = 0;
    virtual void ShowView(View view) = 0;
    virtual void OpenIndex(const QString &path) = 0;
    virtual void OpenMostRecent() = 0;
    virtual void CloseIndex() = 0;
    virtual void SetWindowState(WindowState state) = 0;
};

} // namespace tav
