#pragma once

#include "storage/Database.h"
#include "storage/RecordChanges.h"
#include "storage/UndoHistory.h"
#include "storage/UndoRecording.h"

#include <QString>

namespace tav {

class Interaction;

// One step of work on the records: a transaction and the recording of what it changes.
// Commit() keeps the work and stores it as one step of the undo history; leaving the scope
// without it rolls everything back. Steps opened while another runs become part of it, so
// a command built of other commands is still undone at once.
class EditStep
{
public:
    // description names the step in the menus: "Add record", "Import 240 records".
    EditStep(
        Database &db, Interaction &ui, QString description, int depth = UndoHistory::DefaultDepth);
    EditStep(const EditStep &) = delete;
    EditStep &operator=(const EditStep &) = delete;

    // A step's name with its count of records: "Import 1 record", "Delete 240 records".
    static QString Counted(const QString &verb, qint64 records);

    // For work that learns its size as it goes ("Import 240 records").
    void SetDescription(const QString &description) { m_description = description; }
    // Names the step, when it is committed, by verb and the count of records it touched.
    void DescribeByCount(const QString &verb) { m_countedVerb = verb; }

    // Commits the work; returns the records it changed (nothing when this step is part of
    // an outer one, which reports them all).
    RecordChanges Commit();

private:
    Database &m_db;
    Interaction &m_ui;
    QString m_description;
    QString m_countedVerb;
    int m_depth;
    // Declared in this order so that the recording ends before the transaction is rolled
    // back or committed.
    Transaction m_transaction;
    UndoRecording m_recording;
};

} // namespace tav
