#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace tav {

// A prepared statement. Every value that comes from a user or a file is bound, never
// spliced into the text. Parameter and column indexes count from 1 and 0, as SQLite does.
class Statement
{
public:
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &Bind(int index, const QString &value);
    Statement &Bind(int index, qint64 value);
    Statement &Bind(int index, int value) { return Bind(index, static_cast<qint64>(value)); }
    Statement &BindNull(int index);
    // Binds bytes as a blob (an empty array as an empty blob, not NULL).
    Statement &BindBlob(int index, const QByteArray &bytes);
    // Binds a QVariant by its type: integers as integers, Booleans as -1 and 0, null as NULL,
    // anything else as text.
    Statement &Bind(int index, const QVariant &value);
    // Binds values to parameters first, first + 1, ...
    Statement &BindAll(const QVariantList &values, int first = 1);

    // Runs one step: true when a row is available, false when done. Throws SqlError.
    bool Step();
    // Runs to completion (an action statement).
    void Execute();
    // Makes the statement ready to run again; bindings stay.
    void Reset();

    int ColumnCount() const;
    QString ColumnName(int column) const;
    bool IsNull(int column) const;
    QString Text(int column) const;
    qint64 Int64(int column) const;
    QByteArray Blob(int column) const;

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace tav
