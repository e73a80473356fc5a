#pragma once

#include "storage/RecordId.h"
#include "storage/UndoStep.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace tav {

class Database;
class Sorting;

// The undo history kept in an index file, in the table "Undo History": one row per step with
// the changes the step made to the records table. Undo applies a step's changes backwards,
// Redo forwards; either one and the move of the history's position commit together, so a
// crash leaves the index before or after it, never between. Sort and page keys are made
// again by the current rules for every record a step touches, since the style may have
// changed since the step was recorded.
class UndoHistory
{
public:
    static const QString TableName; // "Undo History"
    static constexpr int DefaultDepth = 200;

    enum class Status {
        Done,
        NothingToDo, // no step to undo or redo
        Conflict, // the records no longer are as the step left them; nothing was changed
        Damaged, // the history could not be read; it was dropped, the records are untouched
    };
    struct Outcome
    {
        Status status = Status::NothingToDo;
        UndoStep step; // the step undone or redone
        std::vector<RecordId> records; // the records it touched, in record order
    };

    explicit UndoHistory(Database &db);

    // Drops a history table that this program did not make, or whose rows cannot be read;
    // true when one was dropped.
    bool DropIfDamaged();

    // Stores changes as the newest step. The steps undone are dropped first (they can no
    // longer be redone), and the oldest ones beyond depth after. Returns the step's number.
    qint64 Add(const QString &description, const QByteArray &changeset, int depth);

    std::optional<UndoStep> NextUndo();
    std::optional<UndoStep> NextRedo();
    QList<UndoStep> Steps();
    // Bytes of recorded changes the history holds.
    qint64 StoredBytes();

    Outcome Undo(Sorting &sorting);
    Outcome Redo(Sorting &sorting);

    // The records a changeset adds, changes or removes, in record order; empty when it
    // cannot be read.
    static std::vector<RecordId> RecordsOf(const QByteArray &changeset);

private:
    void Create();
    std::optional<UndoStep> StepWhere(const QString &condition);
    Outcome Apply(bool backwards, Sorting &sorting);
    // Applies a step's changes inside the caller's transaction; the engine's result code.
    // Applies the step's changes, or their inverse, handing back the changes applied.
    int ApplyStep(const UndoStep &step, bool backwards, QByteArray &applied);
    // Makes the keys of the records the applied changes touched follow the current rules.
    void RekeyApplied(const QByteArray &applied, Sorting &sorting);

    Database &m_db;
};

} // namespace tav
