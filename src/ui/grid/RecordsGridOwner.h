#pragma once

#include "ui/grid/GridOwner.h"

namespace tav {

class IndexData;

// The data-entry grid's plain answers over the records of a view: one column per record field
// (the record layer's column + 1), bookmarks are record numbers, and fields are read and
// stored through the view's field access, which keeps the sort and page keys and the edit
// stamps. Flags read as "True"/"False", dates in the system's short date and time form.
class RecordsGridOwner : public GridOwner
{
public:
    explicit RecordsGridOwner(IndexData &view);

    // Fifteen columns; unless asked to keep them, only Main, Sub1, Sub2, Sub3 and Page shown.
    void Setup(GridColumns &columns, bool &keepColumns) override;

    void GotoBookmark(const QString &bookmark) override;
    QString QueryBookmark() override;
    void MoveFirst() override;
    void MoveLast() override;
    void MoveNext() override;
    void MovePrevious() override;
    bool QueryBOF() override;
    bool QueryEOF() override;
    int QueryRecordCount() override;
    int QueryAbsolutePosition() override;
    void GotoAbsolutePosition(int position) override;

    QString QueryField(int field) override;
    bool QueryMarked() override;
    bool QueryDeleted() override;
    // Headings and Page are always written, so a new record gets its keys. Other columns are
    // written only when their text changed and names a value: the record number and the sort
    // key belong to the record layer, and an unchanged date keeps its seconds.
    void SaveField(int field, const QString &text) override;
    // Raises the append failure when the view cannot add the record.
    void AppendBlank() override;
    // The new row shows what a blank record will hold: the user's initials as creator and
    // editor, today as both dates, flags off, and "?" for the number it has yet to get.
    void InitNewRow(GridRowBuffer &buffer) override;

private:
    IndexData &m_view;
};

} // namespace tav
