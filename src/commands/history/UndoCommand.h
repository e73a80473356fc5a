#pragma once

#include "storage/RecordChanges.h"
#include "storage/UndoHistory.h"

#include <QString>

namespace tav {

class Database;
class Interaction;
class Sorting;

// Undo and Redo: walk the index's undo history back or forward by whole steps, each step in
// one transaction, with the touched records' keys made by the current sorting rules.
class UndoCommand
{
public:
    enum class Direction { Undo, Redo };
    struct Result
    {
        int stepsDone = 0;
        // Why the walk stopped short of the steps asked for (Done when it did not).
        UndoHistory::Status stopped = UndoHistory::Status::Done;
        RecordChanges changes; // every record the steps touched
    };

    UndoCommand(Database &db, Sorting &sorting, Interaction &ui);

    // Walks up to steps steps; stops at the first one that cannot be applied, telling the
    // user why.
    Result Run(Direction direction, int steps = 1);

    // The menu caption for the next step: "Undo Delete 240 records", "Redo Add record";
    // empty when there is no step that way.
    QString Caption(Direction direction);

    static QString ActionName(Direction direction);

private:
    Database &m_db;
    Sorting &m_sorting;
    Interaction &m_ui;
};

} // namespace tav
