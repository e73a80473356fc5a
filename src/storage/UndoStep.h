#pragma once

#include <QDateTime>
#include <QString>

namespace tav {

// One step of an index's undo history as the menus and the command-line tool show it.
struct UndoStep
{
    qint64 number = 0;
    QDateTime time;
    QString description; // "Add record", "Import 240 records"
    qint64 records = 0; // records the step added, changed or removed
    bool undone = false;
};

} // namespace tav
