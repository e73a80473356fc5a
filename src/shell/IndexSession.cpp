/*
 * Manages the cursors and tables of the open index through their life. OpenRecords makes the view
 * cursor and loads the style, and CompleteOpen then opens the acronym and translation tables.
 * ReopenSorted copies the view's group and filter onto the sorted cursor. RefreshRecords,
 * ApplyRecordChanges and ApplyStyle reopen the cursors after a change and emit the matching
 * signal. Clear drops every cursor and table but leaves the lock as it is.
 */
#include "shell/IndexSession.h"

#include "generation/IndexStyleLoader.h"
#include "shell/ProgramSettings.h"
#include "shell/UserMessages.h"
#include "storage/AcronymData.h"
#include "storage/AppError.h"
#include "storage/Database.h"
#include "storage/Errors.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/SqlError.h"
#include "storage/TranslationData.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// Opens a list table on the open index; false, with the notice, when it cannot be opened.
template <typename Table>
bool OpenList(std::unique_ptr<Table> &table, const QString &path, int sortMode,
    const QString &failure, Interaction &ui)
{
    try {
        table = std::make_unique<Table>();
        table->SetDatabaseName(path);
        table->SetSortMode(sortMode);
        return true;
    } catch (const AppError &) {
        // A table that failed to open is dropped rather than kept half set up.
        table.reset();
        UserMessages::Error(ui, failure);
        return false;
    }
}

// What sort keys are built from: the sorting settings (translations included) and the number
// of subheading levels.
struct SortingState
{
    SortSettings settings;
    int levels;

    // Captured before and after a style is applied, and compared whole by the defaulted ==, so a
    // change in any setting or in the level count triggers a resort.
    explicit SortingState(const Sorting &sorting)
        : settings(sorting.Settings())
        , levels(sorting.SubheadingLevels())
    {
    }
    bool operator==(const SortingState &) const = default;
};

} // namespace

IndexSession::IndexSession(Interaction &ui, ProgramSettings &settings, const QString &settingsPath)
    : m_ui(ui)
    , m_settings(settings)
    , m_openIndexes(settingsPath)
{
}

IndexSession::~IndexSession() = default;

void IndexSession::OpenRecords(const QString &path, EmptyIndex empty, Access access)
{
    // Releases the connection from any earlier read-only open, so a read-write open never shares
    // it.
    m_readOnly.reset();
    const bool readOnly = access == Access::ReadOnly;
    if (readOnly) {
        try {
            // Opened before the view cursor so the cursor uses this connection. The SqlError is
            // rethrown as the AppError callers expect, keeping its code.
            m_readOnly = Database::Open(path, Database::ReadOnly);
        } catch (const SqlError &error) {
            throw AppError(Errors::CannotOpenDatabase, u"IndexData"_s, error.Code());
        }
    }
    auto view = std::make_unique<IndexData>(m_sorting);
    view->SetDatabaseName(path);
    // Takes the name the cursor reports, not the argument as given.
    m_path = view->DatabaseName();
    m_view = std::move(view);
    // Reset before loading, so nothing from a previous index's style survives.
    m_style = IndexStyle();
    IndexStyleLoader::LoadAndApply(
        m_view->DatabaseObject(), m_configuration, m_style, m_sorting, m_ui);
    m_view->SetIndexHasChanged(m_style.IndexHasChanged);
    m_view->SetUserInitials(m_settings.Initials);
    // The blank record is added only when it is asked for, the file is writable and the index has
    // no records. The add's status is not checked.
    if (empty == EmptyIndex::GetsBlankRecord && !readOnly && m_view->RecordCount() == 0) {
        int status = 0;
        m_view->AddEntry(QString(), QString(), QString(), QString(), QString(), status);
    }
    m_view->MoveFirst();
}

bool IndexSession::CompleteOpen()
{
    // Acronyms open in key order and translations in record order. When the acronym table fails,
    // the translation table is not tried.
    if (!OpenList(m_acronyms, m_path, ListTable::KeyOrder, u"Acronym Initialization Error."_s, m_ui)
        || !OpenList(m_translations, m_path, ListTable::RecordOrder,
            u"Translation Table Initialization Error."_s, m_ui))
        return false;
    m_elapsed = ElapsedTime();
    // Ends the quiet start, so refusals are reported from now on.
    m_openedBefore = true;
    return true;
}

void IndexSession::ReopenSorted()
{
    // Made once and reused; it is pointed at a new file only when the path changed.
    if (!m_sorted)
        m_sorted = std::make_unique<IndexData>(m_sorting);
    if (m_sorted->DatabaseName() != m_path)
        m_sorted->SetDatabaseName(m_path);
    m_sorted->SetSortMode(IndexData::Sorted, m_view->GroupSQL());
    // Cleared first, so an unfiltered view never leaves an old filter on the sorted cursor.
    m_sorted->ClearFilter();
    if (m_view->Filtered()) {
        m_sorted->SetFilterMarked(m_view->FilterMarked());
        m_sorted->SetFilterDeleted(m_view->FilterDeleted());
        m_sorted->SetFilterCreated(m_view->FilterCreated());
        m_sorted->SetFilterEdited(m_view->FilterEdited());
        m_sorted->SetFilterOwner(m_view->FilterOwner());
        m_sorted->SetFilterEditor(m_view->FilterEditor());
        m_sorted->SetFilterRemaining(m_view->FilterRemaining());
        m_sorted->FilterCreatedFrom = m_view->FilterCreatedFrom;
        m_sorted->FilterCreatedTo = m_view->FilterCreatedTo;
        m_sorted->FilterEditedFrom = m_view->FilterEditedFrom;
        m_sorted->FilterEditedTo = m_view->FilterEditedTo;
        m_sorted->FilterOwnerInitials = m_view->FilterOwnerInitials;
        m_sorted->FilterEditorInitials = m_view->FilterEditorInitials;
    }
    // Opened as the companion of the view, bounded by the view's highest record number.
    m_sorted->OpenDynaset(IndexData::Companion, m_view->MaxRec());
}

void IndexSession::RefreshRecords()
{
    m_view->OpenDynaset(IndexData::View);
    m_view->MoveFirst();
    ReopenSorted();
    Q_EMIT RecordsReplaced();
}

RecordStore IndexSession::Records()
{
    return RecordStore(
        *m_view->DatabaseObject(), m_sorting, m_view->UserInitials(), m_view->KeepCreatorEditor());
}

void IndexSession::ApplyRecordChanges(const RecordChanges &changes)
{
    // The view's record is remembered before the reopen. If it is 0 or no longer found, the view
    // falls back to the first record.
    const qint32 current = m_view->CursorRecord();
    m_view->OpenDynaset(IndexData::View);
    if (current == 0 || !m_view->FindRecord(current))
        m_view->MoveFirst();
    ReopenSorted();
    Q_EMIT RecordsChanged(changes);
}

bool IndexSession::ApplyStyle(IndexData::ResortNotice notice, Resort when)
{
    const SortingState before(m_sorting);
    IndexStyleLoader::Apply(m_view->DatabaseObject(), m_style, m_sorting);
    bool resorted = true;
    // Resorts when asked to always, or when the sorting state differs from before Apply.
    if (when == Resort::Always || !(SortingState(m_sorting) == before)) {
        try {
            resorted = IndexData::ResortIndex(m_path, m_sorting, m_ui, notice);
        } catch (...) {
            RefreshRecords();
            throw;
        }
        RefreshRecords();
    }
    // Emitted whether or not a resort ran.
    Q_EMIT StyleChanged();
    return resorted;
}

void IndexSession::Clear()
{
    // Order matters: the list tables and cursors go first, and the shared read-only connection
    // goes last, after everything that used it. m_lock is left untouched.
    m_acronyms.reset();
    m_translations.reset();
    m_sorted.reset();
    m_view.reset();
    m_readOnly.reset();
    m_path.clear();
}

} // namespace tav
