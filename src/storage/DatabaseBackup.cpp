#include "storage/DatabaseBackup.h"

#include "storage/Database.h"
#include "storage/SqlError.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

namespace tav {

namespace {

struct ConnectionCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

constexpr int BusyWaitMs = 50;
constexpr int MaxBusyWaits = 100;

[[noreturn]] void Fail(sqlite3 *db, int rc)
{
    throw SqlError(db ? sqlite3_extended_errcode(db) : rc,
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)));
}

} // namespace

void DatabaseBackup::CopyInto(const QString &sourcePath, const QString &targetPath)
{
    if (QFileInfo::exists(targetPath))
        throw SqlError(SQLITE_CANTOPEN, QStringLiteral("The target file already exists."));
    // Through the connection of this process when the source is open here, so the copy sees
    // what this process has written.
    const std::shared_ptr<Database> source = Database::Open(sourcePath, Database::ReadOnly);
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(targetPath).constData(), &raw,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection target(raw);
    if (rc != SQLITE_OK)
        Fail(raw, rc);
    sqlite3_backup *backup = sqlite3_backup_init(target.get(), "main", source->Handle(), "main");
    if (!backup)
        Fail(target.get(), SQLITE_ERROR);
    int step = SQLITE_OK;
    int waits = 0;
    do {
        step = sqlite3_backup_step(backup, -1);
        // A writer of another process holds the source for a moment: wait and try again.
        if (step == SQLITE_BUSY || step == SQLITE_LOCKED)
            sqlite3_sleep(BusyWaitMs);
    } while (step == SQLITE_OK
        || ((step == SQLITE_BUSY || step == SQLITE_LOCKED) && ++waits < MaxBusyWaits));
    const int finished = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE)
        Fail(nullptr, step);
    if (finished != SQLITE_OK)
        Fail(target.get(), finished);
}

} // namespace tav
