/*
 * Implements a grid owner over an in-memory list of records for grid tests. One index, m_position,
 * stands for the current record: it is -1 before the first record and records.size() after the
 * last, and Positioned returns a record only between them. Every query and save reads through that
 * index. Each event appends a line to log. The public flags make chosen calls cancel or throw
 * AppError, so tests can drive the grid's failure paths. New records take ids from m_nextId, which
 * continues after the constructor's count.
 */
#include "FakeGridOwner.h"

#include "storage/AppError.h"
#include "storage/Errors.h"
#include "ui/grid/GridColumns.h"

#include <stdexcept>

namespace tav::test {

FakeGridOwner::FakeGridOwner(int count)
{
    for (int n = 1; n <= count; ++n) {
        const QString number = QString::number(n);
        // Fields are stored by field number from 0: the id text, "Main n", "Sub n", and n again as
        // the page. Record 3, for example, holds { "3", "Main 3", "Sub 3", "3" }.
        records.append({ n,
            { number, QStringLiteral("Main ") + number, QStringLiteral("Sub ") + number, number },
            false, false });
    }
    m_nextId = count + 1;
}

const FakeGridOwner::Record &FakeGridOwner::RecordWithId(int id) const
{
    for (const Record &record : records) {
        if (record.id == id)
            return record;
    }
    // Throws instead of returning a blank record, so a test that asks for an id that was never
    // created fails at once.
    throw std::out_of_range("no such record");
}

FakeGridOwner::Record *FakeGridOwner::Positioned()
{
    // Null both before the first and after the last record, and always null on an empty list.
    return m_position >= 0 && m_position < records.size() ? &records[m_position] : nullptr;
}

void FakeGridOwner::Setup(GridColumns &columns, bool &)
{
    columns.SetCols(Cols);
    const QStringList captions = { QStringLiteral("Id"), QStringLiteral("Main"),
        QStringLiteral("Sub"), QStringLiteral("Page") };
    // Columns are numbered from 1 while captions are indexed from 0, hence col - 1. keepColumns is
    // left as the caller set it.
    for (int col = 1; col <= Cols; ++col)
        columns.SetColCaption(col, captions[col - 1]);
    // Column 1 shows the id, which the grid must not let the user edit.
    columns.SetColAllowEdit(1, false);
}

void FakeGridOwner::GotoBookmark(const QString &bookmark)
{
    // An unknown bookmark matches nothing and leaves the position where it was.
    for (int i = 0; i < records.size(); ++i) {
        if (QString::number(records[i].id) == bookmark)
            m_position = i;
    }
}

QString FakeGridOwner::QueryBookmark()
{
    const Record *record = Positioned();
    return record ? QString::number(record->id) : QString();
}

void FakeGridOwner::MoveFirst()
{
    m_position = 0;
}

void FakeGridOwner::MoveLast()
{
    // On an empty list this gives -1, the before-first position.
    m_position = static_cast<int>(records.size()) - 1;
}

void FakeGridOwner::MoveNext()
{
    // The index stops at records.size(), the after-last position, and moves no further.
    if (m_position < records.size())
        ++m_position;
    // Checked after the move, so the walk stands on the failing record when the throw comes and
    // stays there.
    FailOnBookmark();
}

void FakeGridOwner::MovePrevious()
{
    if (m_position >= 0)
        --m_position;
    FailOnBookmark();
}

void FakeGridOwner::FailOnBookmark()
{
    const Record *record = Positioned();
    if (record && !failingBookmark.isEmpty() && QString::number(record->id) == failingBookmark)
        throw AppError(Errors::ReadFailed, QStringLiteral("IndexData"), 7);
}

bool FakeGridOwner::QueryBOF()
{
    // An empty list counts as both BOF and EOF, whatever the position.
    return records.isEmpty() || m_position < 0;
}

bool FakeGridOwner::QueryEOF()
{
    return records.isEmpty() || m_position >= records.size();
}

int FakeGridOwner::QueryRecordCount()
{
    return int(records.size());
}

int FakeGridOwner::QueryAbsolutePosition()
{
    // Gives -1 whenever the walk stands before the first or after the last record.
    return Positioned() ? m_position : -1;
}

void FakeGridOwner::GotoAbsolutePosition(int position)
{
    // Out-of-range positions are ignored, so the position does not change.
    if (position >= 0 && position < records.size())
        m_position = position;
}

QString FakeGridOwner::QueryField(int field)
{
    const Record *record = Positioned();
    // QStringList::value gives an empty string for a field number past the end of the list.
    return record ? record->fields.value(field) : QString();
}

bool FakeGridOwner::QueryMarked()
{
    const Record *record = Positioned();
    return record && record->marked;
}

bool FakeGridOwner::QueryDeleted()
{
    const Record *record = Positioned();
    return record && record->deleted;
}

void FakeGridOwner::SaveField(int field, const QString &text)
{
    // Logged before the failure check, so a save that throws still shows in the log.
    log.append(QStringLiteral("save %1 %2").arg(field).arg(text));
    if (field == failingField)
        throw AppError(Errors::WriteFailed, QStringLiteral("IndexData"), 5);
    Record *record = Positioned();
    // Field 0, the id, is never overwritten, and nothing is stored while off the records.
    if (record && field > 0)
        record->fields[field] = text;
}

void FakeGridOwner::AppendBlank()
{
    log.append(QStringLiteral("append"));
    if (failAppend)
        throw AppError(Errors::AppendFailed, QStringLiteral("IndexData"), 8);
    // Ids keep rising past the constructor's records, so after ten records the first appended one
    // is 11, even if records were removed in between.
    const int id = m_nextId++;
    records.append({ id, { QString::number(id), QString(), QString(), QString() }, false, false });
    // The new record becomes the current one, as it is the last in the list.
    m_position = static_cast<int>(records.size()) - 1;
}

void FakeGridOwner::Commit(int position)
{
    log.append(QStringLiteral("commit %1").arg(position));
}

void FakeGridOwner::ExitCell(int position, bool &cancel)
{
    log.append(QStringLiteral("exit %1").arg(position));
    // The cancel answer comes straight from the flag, so a test sets the flag before the grid
    // tries to leave the cell.
    cancel = cancelExitCell;
}

void FakeGridOwner::BeforeRowChange(bool &cancel, const QString &currentBookmark)
{
    log.append(QStringLiteral("leave row ") + currentBookmark);
    cancel = cancelRowChange;
}

void FakeGridOwner::AfterRowChange()
{
    log.append(QStringLiteral("row changed"));
}

void FakeGridOwner::BeforeAppend(bool &cancel)
{
    log.append(QStringLiteral("before append"));
    cancel = cancelAppend;
}

void FakeGridOwner::InitNewRow(GridRowBuffer &)
{
    log.append(QStringLiteral("init new row"));
}

void FakeGridOwner::AfterAppend()
{
    log.append(QStringLiteral("after append"));
}

void FakeGridOwner::ShowContextMenu(const QPoint &globalPos)
{
    log.append(QStringLiteral("context menu %1,%2").arg(globalPos.x()).arg(globalPos.y()));
}

void FakeGridOwner::SelectEntry(bool add)
{
    // The line names the bookmark of the current record, so the position must already be set when
    // the grid calls this.
    log.append(add ? QStringLiteral("add entry ") + QueryBookmark()
                   : QStringLiteral("select entry ") + QueryBookmark());
}

void FakeGridOwner::DropCell(const GridCellDrop &drop)
{
    log.append(QStringLiteral("%1 %2:%3 on %4:%5")
                   .arg(drop.swap ? QStringLiteral("swap") : QStringLiteral("copy"))
                   .arg(drop.fromBookmark)
                   .arg(drop.fromField)
                   .arg(drop.toBookmark)
                   .arg(drop.toField));
}

void FakeGridOwner::DragRecordsOut(const QStringList &bookmarks)
{
    log.append(QStringLiteral("drag out ") + bookmarks.join(u','));
}

} // namespace tav::test
