/*
 * Answers the grid's questions from a view of records. Moves and bookmarks pass straight to the
 * view, and field values are turned into text and back. Grid columns are numbered one above the
 * view's fields, so callers pass col - 1 to QueryField and SaveField, while Setup and InitNewRow
 * work in grid columns. Flags and dates share their text helpers between reading and the new row's
 * defaults, and dates use the system locale's short format both ways.
 */
#include "ui/grid/RecordsGridOwner.h"

#include "storage/AppError.h"
#include "storage/Errors.h"
#include "storage/IndexData.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridRowBuffer.h"

#include <QDateTime>
#include <QLocale>

#include <array>

namespace tav {

namespace {

// One grid column's settings: its caption, whether its cells may be edited, and whether it goes to
// the clipboard (SetColClipboard).
struct ColumnSetup
{
    const char *caption;
    bool editable;
    bool copied;
};

// By grid column: the record layer's column + 1.
constexpr std::array<ColumnSetup, IndexData::FieldCount> Columns { {
    { "Record", false, false },
    { "Main", true, true },
    { "Sub1", true, true },
    { "Sub2", true, true },
    { "Sub3", true, true },
    { "Page", true, true },
    { "Sort Key", false, false },
    { "Page Key", true, false },
    { "Selected", false, false },
    { "Marked", false, true },
    { "Deleted", false, true },
    { "Created", false, true },
    { "Edited", false, false },
    { "Creator", false, true },
    { "Editor", false, false },
} };

// The columns shown by default form a continuous run of grid columns, from Main's to Page's.
constexpr int FirstShownColumn = IndexData::ColMain + 1;
constexpr int LastShownColumn = IndexData::ColPage + 1;

// Takes a field number of the view, not a grid column.
bool IsFlag(int field)
{
    return field == IndexData::ColSelected || field == IndexData::ColMarked
        || field == IndexData::ColDeleted;
}

bool IsDate(int field)
{
    return field == IndexData::ColDateCreated || field == IndexData::ColDateEdited;
}

QString FlagText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// An invalid date shows as empty text rather than as a locale string.
QString DateText(const QDateTime &when)
{
    return when.isValid() ? QLocale::system().toString(when, QLocale::ShortFormat) : QString();
}

} // namespace

RecordsGridOwner::RecordsGridOwner(IndexData &view)
    : m_view(view)
{
}

void RecordsGridOwner::Setup(GridColumns &columns, bool &keepColumns)
{
    // A column count that does not match forces the defaults: keepColumns is both read and
    // written, and it is cleared so the visibility and order below are set.
    if (columns.Cols() != IndexData::FieldCount) {
        columns.SetCols(IndexData::FieldCount);
        keepColumns = false;
    }
    // Captions, edit permission and clipboard flags are set on every call, even when the caller's
    // layout is kept.
    for (int col = 1; col <= IndexData::FieldCount; ++col) {
        const ColumnSetup &setup = Columns[col - 1];
        columns.SetColCaption(col, QString::fromLatin1(setup.caption));
        columns.SetColAllowEdit(col, setup.editable);
        columns.SetColClipboard(col, setup.copied);
    }
    if (keepColumns)
        return;
    for (int col = 1; col <= IndexData::FieldCount; ++col)
        columns.SetColVisible(col, col >= FirstShownColumn && col <= LastShownColumn);
    // Position p gets grid column FirstShownColumn + p - 1 while that is at most LastShownColumn,
    // and 0 after that. With the five shown columns, positions 1 to 5 get them in order, and
    // positions 6 and later get 0.
    for (int position = 1; position <= IndexData::FieldCount; ++position) {
        const int col = FirstShownColumn + position - 1;
        columns.SetColOrder(position, col <= LastShownColumn ? col : 0);
    }
}

void RecordsGridOwner::GotoBookmark(const QString &bookmark)
{
    m_view.SetBookmark(bookmark);
}

QString RecordsGridOwner::QueryBookmark()
{
    return m_view.Bookmark();
}

void RecordsGridOwner::MoveFirst()
{
    m_view.MoveFirst();
}

void RecordsGridOwner::MoveLast()
{
    m_view.MoveLast();
}

void RecordsGridOwner::MoveNext()
{
    m_view.MoveNext();
}

void RecordsGridOwner::MovePrevious()
{
    m_view.MovePrevious();
}

bool RecordsGridOwner::QueryBOF()
{
    return m_view.BeginningOfFile();
}

bool RecordsGridOwner::QueryEOF()
{
    return m_view.EndOfFile();
}

int RecordsGridOwner::QueryRecordCount()
{
    return m_view.RecordCount();
}

int RecordsGridOwner::QueryAbsolutePosition()
{
    return m_view.AbsolutePosition();
}

void RecordsGridOwner::GotoAbsolutePosition(int position)
{
    m_view.SetAbsolutePosition(position);
}

// The view's variant is formatted by kind: flags become "True" or "False", dates use the short
// locale form, and everything else uses its plain string value.
QString RecordsGridOwner::QueryField(int field)
{
    const QVariant value = m_view.Fields(field);
    if (IsFlag(field))
        return FlagText(value.toBool());
    if (IsDate(field))
        return DateText(value.toDateTime());
    return value.toString();
}

bool RecordsGridOwner::QueryMarked()
{
    return m_view.Marked();
}

bool RecordsGridOwner::QueryDeleted()
{
    return m_view.Deleted();
}

void RecordsGridOwner::SaveField(int field, const QString &text)
{
    // This range is written before the filters below, so an empty or unchanged heading or page
    // text still reaches the view.
    if (field >= IndexData::ColMain && field <= IndexData::ColPage) {
        m_view.SetFields(field, text);
        return;
    }
    // Other columns skip the record number, the sort key, field numbers out of range, empty text,
    // and text equal to what QueryField shows now. Empty text therefore never clears these fields.
    if (field == IndexData::ColRecord || field == IndexData::ColSortKey || field < 0
        || field >= IndexData::FieldCount || text.isEmpty() || text == QueryField(field))
        return;
    if (IsFlag(field)) {
        // "True" in any letter case, or "-1", stores true; any other text stores false.
        m_view.SetFields(field,
            text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0
                || text == QStringLiteral("-1"));
    } else if (IsDate(field)) {
        // Text that does not parse as a date is dropped without any store or error.
        const QDateTime when = QLocale::system().toDateTime(text, QLocale::ShortFormat);
        if (when.isValid())
            m_view.SetFields(field, when);
    } else {
        m_view.SetFields(field, text);
    }
}

void RecordsGridOwner::AppendBlank()
{
    int status = 0;
    // The view's status code travels with the raised error.
    if (!m_view.AppendBlank(status))
        throw AppError(Errors::AppendFailed, QStringLiteral("IndexData"), status);
}

void RecordsGridOwner::InitNewRow(GridRowBuffer &buffer)
{
    // Both dates are formatted from one reading of the clock, so they always match.
    const QString today = DateText(QDateTime::currentDateTime());
    // Buffer columns are grid columns, one above the view's field numbers.
    buffer.SetBufferedData(IndexData::ColRecord + 1, QStringLiteral("?"));
    buffer.SetBufferedData(IndexData::ColMarked + 1, FlagText(false));
    buffer.SetBufferedData(IndexData::ColDeleted + 1, FlagText(false));
    buffer.SetBufferedData(IndexData::ColDateCreated + 1, today);
    buffer.SetBufferedData(IndexData::ColDateEdited + 1, today);
    buffer.SetBufferedData(IndexData::ColOwner + 1, m_view.UserInitials());
    buffer.SetBufferedData(IndexData::ColEditor + 1, m_view.UserInitials());
}

} // namespace tav
