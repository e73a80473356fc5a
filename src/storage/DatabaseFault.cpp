#include "storage/DatabaseFault.h"

#include <sqlite3.h>

namespace tav {

DatabaseFault::Kind DatabaseFault::Of(int code)
{
    // An extended code keeps its primary code in the low byte.
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
        return Kind::Damaged;
    case SQLITE_NOTADB:
        return Kind::NotADatabase;
    case SQLITE_FULL:
        return Kind::DiskFull;
    default:
        return Kind::Other;
    }
}

} // namespace tav
