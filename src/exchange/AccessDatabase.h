#pragma once

#include "exchange/TableRows.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tav {

// An Access (Jet) database read through mdbtools, read-only: its user tables and their rows.
class AccessDatabase
{
public:
    enum class OpenResult { Opened, NotADatabase, TablesUnreadable };

    AccessDatabase();
    ~AccessDatabase();
    AccessDatabase(const AccessDatabase &) = delete;
    AccessDatabase &operator=(const AccessDatabase &) = delete;

    // The file's signature is checked before the library reads it.
    OpenResult Open(const QString &path);
    // The tables the database's users made, in catalog order (system tables left out).
    const QStringList &UserTables() const { return m_userTables; }
    // The rows of a user table; nullptr when there is no such table or it cannot be read.
    std::unique_ptr<TableRows> OpenTable(const QString &name) const;

    struct Handle; // the library's handle, shared with the tables read from it

private:
    std::shared_ptr<Handle> m_handle;
    QStringList m_userTables;
};

} // namespace tav
