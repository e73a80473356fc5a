/*
 * Opens an old index file read-only and reads its records table by fixed column names. It either
 * counts the rows or hands each row's five texts to a callback in rowid order.
 */
#include "storage/Version5Records.h"

#include "storage/Database.h"

namespace tav {

QString Version5Records::TableName()
{
    return QStringLiteral("TAV Index v50");
}

Version5Records::Version5Records(const QString &path)
    : m_db(Database::Open(path, Database::ReadOnly))
{
}

qint64 Version5Records::Count()
{
    Statement count
        = m_db->Prepare(QStringLiteral("SELECT count(*) FROM ") + Database::QuoteName(TableName()));
    return count.Step() ? count.Int64(0) : 0;
}

bool Version5Records::ForEach(const std::function<bool(const Texts &)> &visit)
{
    Statement rows = m_db->Prepare(
        QStringLiteral("SELECT \"Topic\", \"Sub1\", \"Sub2\", \"Sub3\", \"Page\" FROM ")
        + Database::QuoteName(TableName()) + QStringLiteral(" ORDER BY rowid"));
    while (rows.Step()) {
        Texts texts;
        // Columns are read by position, so the SELECT order gives the Texts order: Topic, Sub1,
        // Sub2, Sub3, Page.
        for (int i = 0; i < int(texts.size()); ++i)
            texts[size_t(i)] = rows.Text(i);
        if (!visit(texts))
            return false;
    }
    return true;
}

} // namespace tav
