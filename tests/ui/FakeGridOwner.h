#pragma once

#include "ui/grid/GridOwner.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tav::test {

// A grid owner over a list of records in memory. Column 1 shows the record's number and
// cannot be edited; columns 2 to 4 are "Main", "Sub" and "Page". Every event is logged.
class FakeGridOwner : public GridOwner
{
public:
    static constexpr int Cols = 4;

    struct Record
    {
        int id = 0;
        QStringList fields; // by field number; field 0 is the id
        bool marked = false;
        bool deleted = false;
    };

    // Records 1 ... count, with fields "Main n", "Sub n" and "n".
    explicit FakeGridOwner(int count);

    const Record &RecordWithId(int id) const;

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
    void SaveField(int field, const QString &text) override;
    void AppendBlank() override;
    void Commit(int position) override;
    void ExitCell(int position, bool &cancel) override;
    void BeforeRowChange(bool &cancel, const QString &currentBookmark) override;
    void AfterRowChange() override;
    void BeforeAppend(bool &cancel) override;
    void InitNewRow(GridRowBuffer &buffer) override;
    void AfterAppend() override;
    void ShowContextMenu(const QPoint &globalPos) override;
    void SelectEntry(bool add) override;
    bool AcceptsDrags() override { return acceptsDrags; }
    bool DragsRecordsOut() override { return dragsRecordsOut; }
    bool TakesDrop(int fromField, int toField) override
    {
        return fromField != refusedField && toField != refusedField;
    }
    void DropCell(const GridCellDrop &drop) override;
    void DragRecordsOut(const QStringList &bookmarks) override;

    QList<Record> records;
    QStringList log;
    // Answers: cancel leaving a cell or a row, refuse new rows, fail adding a record or
    // storing a field.
    bool cancelExitCell = false;
    bool cancelRowChange = false;
    bool cancelAppend = false;
    bool failAppend = false;
    int failingField = -1;
    // Drags of cell contents and of the selected records are carried out (and logged) only
    // when asked to.
    bool acceptsDrags = false;
    bool dragsRecordsOut = false;
    int refusedField = -1; // a field that neither gives nor takes a dropped cell
    // A walk onto this record fails, as a broken record source would.
    QString failingBookmark;

private:
    Record *Positioned();
    // Throws when the walk has reached failingBookmark.
    void FailOnBookmark();

    int m_position = 0; // -1 before the first record, records.size() after the last
    int m_nextId = 1;
};

} // namespace tav::test
