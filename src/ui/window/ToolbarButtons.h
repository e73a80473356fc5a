#pragma once

#include "ui/window/Command.h"

#include <QList>
#include <QString>

namespace tav {

// One button of the main toolbar: the command it runs, its caption, its tool tip and the
// name of its image in the program's icon set.
struct ToolbarButton
{
    Command command;
    QString caption;
    QString toolTip;
    QString icon;
    bool separatorAfter = false;
};

class ToolbarButtons
{
public:
    static const QList<ToolbarButton> &Main();
    // The sort bar's buttons "a" to "z" seek the first entry of their letter.
    static QString SortBarTip(QChar letter); // "Seek A's"
};

} // namespace tav
