#pragma once

#include <QString>
#include <QStringList>

namespace tav {

class Interaction;

// What a salvage could not bring over, one line per damaged part.
struct SalvageReport
{
    qint64 rowsCopied = 0;
    QStringList unreadable;
    bool cancelled = false;
};

// Rescues a damaged database: every table is made again from its stored definition in a
// new file and filled with every row that can still be read, row by row, stepping over the
// damaged stretches; indexes and the other schema objects follow. The source is only read.
class DatabaseSalvage
{
public:
    // targetPath must not exist. Throws SqlError when not even the list of tables can be
    // read. Polls the cancel flag of ui; a cancelled salvage leaves a partial target.
    static SalvageReport Salvage(
        const QString &sourcePath, const QString &targetPath, Interaction &ui);
};

} // namespace tav
