#pragma once

#include <QString>

namespace tav {

class Database;

// Another database file made readable through a connection under a schema name for as long
// as the object lives, so rows move between the files in single statements, exactly as
// stored.
class AttachedDatabase
{
public:
    // Throws SqlError when the file cannot be attached.
    AttachedDatabase(Database &db, const QString &path, const QString &schema);
    ~AttachedDatabase();
    AttachedDatabase(const AttachedDatabase &) = delete;
    AttachedDatabase &operator=(const AttachedDatabase &) = delete;

    // The schema name, quoted for a statement.
    QString Schema() const;
    bool HasTable(const QString &table);
    // Makes table in the main database from its definition in the attached one, with its
    // indexes, and copies every row. False when the attached file has no such table.
    bool CopyTable(const QString &table);

private:
    Database &m_db;
    QString m_schema;
};

} // namespace tav
