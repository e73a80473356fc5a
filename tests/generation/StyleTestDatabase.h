#pragma once

#include "storage/Database.h"

#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tav::test {

// A scratch index database whose configuration text tests can set and read directly.
class StyleTestDatabase
{
public:
    StyleTestDatabase();

    const std::shared_ptr<Database> &Db() const { return m_db; }
    QString Path() const;
    // Replaces the stored configuration text (the lines joined with CR LF).
    void SetText(const QStringList &lines);
    QString Text() const;
    // The stored text as section -> key -> value, first occurrence of each key winning as it
    // does for the store; section and key names lower-cased.
    QMap<QString, QMap<QString, QString>> Entries() const;
    // Section headers in stored order.
    QStringList Sections() const;
    // Closes the connection (for reopening the file in another mode).
    void Release() { m_db.reset(); }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<Database> m_db;
};

} // namespace tav::test
