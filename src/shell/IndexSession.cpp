#include "shell/IndexSession.h"

#include "generation/IndexStyleLoader.h"
#include "shell/IndexWindow.h"
#include "shell/ProgramSettings.h"
#include "shell/UserMessages.h"
#include "storage/AcronymData.h"
#include "storage/AppError.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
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
        table.reset();
        UserMessages::Error(ui, failure);
        return false;
    }
}

} // namespace

IndexSession::IndexSession(Interaction &ui, ProgramSettings &settings, const QString &settingsPath)
    : m_ui(ui)
    , m_settings(settings)
    , m_openIndexes(settingsPath)
{
}

IndexSession::~IndexSession() = default;

void IndexSession::OpenRecords(const QString &path)
{
    auto view = std::make_unique<IndexData>(m_sorting);
    view->SetDatabaseName(path);
    m_path = view->DatabaseName();
    m_view = std::move(view);
    m_style = IndexStyle();
    IndexStyleLoader::LoadAndApply(m_view->DatabaseObject(), m_style, m_sorting, m_ui);
    m_view->SetIndexHasChanged(m_style.IndexHasChanged);
    m_view->SetUserInitials(m_settings.Initials);
    if (m_view->RecordCount() == 0) {
        int status = 0;
        m_view->AddEntry(QString(), QString(), QString(), QString(), QString(), status);
    }
    m_view->MoveFirst();
}

bool IndexSession::CompleteOpen()
{
    if (!OpenList(m_acronyms, m_path, ListTable::KeyOrder, u"Acronym Initialization Error."_s, m_ui)
        || !OpenList(m_translations, m_path, ListTable::RecordOrder,
            u"Translation Table Initialization Error."_s, m_ui))
        return false;
    m_elapsed = ElapsedTime();
    m_openedBefore = true;
    return true;
}

void IndexSession::ReopenSorted()
{
    if (!m_sorted)
        m_sorted = std::make_unique<IndexData>(m_sorting);
    if (m_sorted->DatabaseName() != m_path)
        m_sorted->SetDatabaseName(m_path);
    m_sorted->SetSortMode(IndexData::Sorted, m_view->GroupSQL());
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
    m_sorted->OpenDynaset(IndexData::Companion, m_view->MaxRec());
}

void IndexSession::RefreshRecords()
{
    m_view->OpenDynaset(IndexData::View);
    m_view->MoveFirst();
    ReopenSorted();
    if (m_window)
        m_window->RecordsReplaced();
}

void IndexSession::Clear()
{
    m_acronyms.reset();
    m_translations.reset();
    m_sorted.reset();
    m_view.reset();
    m_path.clear();
}

} // namespace tav
