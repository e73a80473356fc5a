/*
 * Starts an SQLite session on the records table when the connection has no recording running, and
 * hands back the session's changeset. A static set marks the connections that are recording. The
 * outermost recording adds its connection and removes it when destroyed. Any recording made
 * meanwhile keeps m_session null and only joins.
 */
#include "storage/UndoRecording.h"

#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/SqlError.h"

#include <QSet>

#include <sqlite3.h>

namespace tav {

namespace {

// Connections with a recording running: the program has one thread, and a second session
// on the same connection would record the same changes twice.
QSet<const Database *> &RecordedConnections()
{
    static QSet<const Database *> connections;
    return connections;
}

} // namespace

UndoRecording::UndoRecording(Database &db)
    : m_db(db)
{
    // A joining recording returns here with no session, so its destructor and Changeset do
    // nothing.
    if (IsRecording(db))
        return;
    sqlite3_session *session = nullptr;
    int rc = sqlite3session_create(db.Handle(), "main", &session);
    if (rc == SQLITE_OK)
        rc = sqlite3session_attach(session, IndexData::IndexTableName.toUtf8().constData());
    // On failure the connection is not added to the set, so a later recording can try again.
    if (rc != SQLITE_OK) {
        sqlite3session_delete(session);
        throw SqlError(rc, QStringLiteral("The changes could not be recorded for Undo."));
    }
    m_session = session;
    RecordedConnections().insert(&db);
}

UndoRecording::~UndoRecording()
{
    if (!m_session)
        return;
    sqlite3session_delete(m_session);
    RecordedConnections().remove(&m_db);
}

bool UndoRecording::IsRecording(const Database &db)
{
    return RecordedConnections().contains(&db);
}

QByteArray UndoRecording::Changeset() const
{
    if (!m_session || sqlite3session_isempty(m_session))
        return {};
    int size = 0;
    void *bytes = nullptr;
    const int rc = sqlite3session_changeset(m_session, &size, &bytes);
    if (rc != SQLITE_OK) {
        sqlite3_free(bytes);
        throw SqlError(rc, QStringLiteral("The changes could not be recorded for Undo."));
    }
    QByteArray changeset(static_cast<const char *>(bytes), size);
    sqlite3_free(bytes);
    return changeset;
}

} // namespace tav
