#pragma once

#include "commands/edit/RecordBatch.h"
#include "storage/RecordId.h"

#include <QString>

namespace tav {

class IndexSession;
class Interaction;

// A cell's text dropped on another cell of the grid, as one step of the undo history: a copy
// writes the text into the target field, a swap trades the two fields' texts. Only the text
// fields (1 Main to 4 Sub3, 5 Page) take part; the record number, keys, flags, dates and
// names are the record's own and are never overwritten by a drop.
class CellDrag
{
public:
    struct Request
    {
        RecordId from;
        int fromField = 0;
        // No record: the drop fell on the new-record row, and a record is added to hold it.
        RecordId to;
        int toField = 0;
        bool swap = false;
    };

    CellDrag(IndexSession &session, Interaction &ui);

    // A drop that cannot be made (a field other than a text field, the cell on itself, a
    // record gone, a swap with no record to swap with) changes nothing and is not done.
    RecordBatch::Result Run(const Request &request);

    // "Copy Cell", "Swap Cells": the step's name in the undo history.
    static QString Verb(bool swap);
    static bool IsTextField(int field);
    static bool Takes(const Request &request);

private:
    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
