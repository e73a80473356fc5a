#pragma once

#include <QByteArray>

struct sqlite3_session;

namespace tav {

class Database;

// Watches the records table of one connection while a step of work runs and hands over what
// the work changed as one changeset. Recordings nest: while one is running on a connection,
// a second one on it only joins it, so a command made of other commands is still one step.
class UndoRecording
{
public:
    explicit UndoRecording(Database &db);
    ~UndoRecording();
    UndoRecording(const UndoRecording &) = delete;
    UndoRecording &operator=(const UndoRecording &) = delete;

    // Whether this recording watches the table itself rather than joining an outer one.
    bool IsOutermost() const { return m_session != nullptr; }
    // Whether a recording is running on the connection.
    static bool IsRecording(const Database &db);
    // The changes made since the recording began; empty when nothing changed or when this
    // recording only joined an outer one.
    QByteArray Changeset() const;

private:
    Database &m_db;
    sqlite3_session *m_session = nullptr;
};

} // namespace tav
