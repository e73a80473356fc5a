/*
 * Wraps one SQLite prepared statement and its connection, turning every error code into a SqlError
 * that carries the extended result code and message. Values are bound by 1-based index before Step
 * or Execute runs the statement. Reset makes it ready to run again with its bindings kept. Column
 * readers read the current row after Step returns true. The statement is move-only, and the object
 * holding it finalizes it.
 */
#include "storage/Statement.h"

#include "storage/SqlError.h"

#include <sqlite3.h>

#include <utility>

namespace tav {

namespace {

[[noreturn]] void Fail(sqlite3 *db, int rc)
{
    // The extended code is preferred, and the step's own code is used when the connection reports
    // 0.
    throw SqlError(sqlite3_extended_errcode(db) ? sqlite3_extended_errcode(db) : rc,
        QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace

Statement::Statement(sqlite3 *db, const QString &sql)
    : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    // The byte length is passed, so SQLite reads exactly the UTF-8 bytes and needs no terminating
    // NUL.
    const int rc
        = sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // Whatever prepare left in m_stmt is finalized and cleared before throwing, so nothing
        // leaks.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        Fail(db, rc);
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

// The source is left with null handles, so its destructor finalizes nothing.
Statement::Statement(Statement &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        // The statement this object held is finalized before it takes over the other's.
        sqlite3_finalize(m_stmt);
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

Statement &Statement::Bind(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, since utf8 is destroyed when this returns.
    const int rc = sqlite3_bind_text(
        m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        Fail(m_db, rc);
    return *this;
}

Statement &Statement::Bind(int index, qint64 value)
{
    const int rc = sqlite3_bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK)
        Fail(m_db, rc);
    return *this;
}

Statement &Statement::BindBlob(int index, const QByteArray &bytes)
{
    const int rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(),
        static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        Fail(m_db, rc);
    return *this;
}

Statement &Statement::BindNull(int index)
{
    const int rc = sqlite3_bind_null(m_stmt, index);
    if (rc != SQLITE_OK)
        Fail(m_db, rc);
    return *this;
}

Statement &Statement::Bind(int index, const QVariant &value)
{
    if (value.isNull())
        return BindNull(index);
    switch (value.typeId()) {
    // Bool is matched by type before the integer cases, so it is stored as -1 or 0 and not
    // converted to an integer.
    case QMetaType::Bool:
        // Booleans are stored as -1 and 0.
        return Bind(index, value.toBool() ? qint64(-1) : qint64(0));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Bind(index, value.toLongLong());
    default:
        return Bind(index, value.toString());
    }
}

Statement &Statement::BindAll(const QVariantList &values, int first)
{
    for (int i = 0; i < values.size(); ++i)
        Bind(first + i, values[i]);
    return *this;
}

bool Statement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The statement is reset before throwing, so it can be bound and run again after the error.
    sqlite3_reset(m_stmt);
    Fail(m_db, rc);
}

void Statement::Execute()
{
    // Any rows an action statement returns are stepped past and dropped, then the statement is
    // reset for reuse.
    while (Step()) { }
    Reset();
}

void Statement::Reset()
{
    sqlite3_reset(m_stmt);
}

int Statement::ColumnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::ColumnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

bool Statement::IsNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QString Statement::Text(int column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // A NULL column gives a null pointer and therefore an empty string. The byte count is read
    // after the text so that it measures that same UTF-8 form.
    if (!text)
        return {};
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
}

qint64 Statement::Int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QByteArray Statement::Blob(int column) const
{
    const void *bytes = sqlite3_column_blob(m_stmt, column);
    // A NULL or empty blob comes back as a null pointer, and both give an empty array.
    return bytes
        ? QByteArray(static_cast<const char *>(bytes), sqlite3_column_bytes(m_stmt, column))
        : QByteArray();
}

} // namespace tav
