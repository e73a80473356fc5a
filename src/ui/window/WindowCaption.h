#pragma once

#include <QString>

namespace tav {

// The main window's caption: the program title, and while an index is open " - " and the
// index's file name.
class WindowCaption
{
public:
    static QString ProgramTitle(); // "TAV Index Professional"
    // indexPath empty: no index open.
    static QString For(const QString &indexPath);
};

} // namespace tav
