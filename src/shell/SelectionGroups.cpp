/*
 * Builds groups of records for the grid. Each command collects record numbers, either from the
 * grid's selection or from a walk over every record's Page with a test. It writes them into the
 * Selected marks through SelectedMarks and then switches the view to the selected group through
 * ViewModes. Locator tests parse each page with a copy of the session's entry Locators, so the
 * parsing state carried from page to page stays local.
 */
#include "shell/SelectionGroups.h"

#include "shell/IndexSession.h"
#include "shell/SelectedMarks.h"
#include "shell/UserMessages.h"
#include "shell/ViewModes.h"
#include "shell/ViewWindow.h"
#include "storage/IndexData.h"
#include "text/Locators.h"
#include "text/TAVFormat.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// Volume or chapter as the dialogs compare them: without formatting codes.
QString Plain(const QString &part)
{
    return TAVFormat::RemoveAllCodes(part);
}

// An empty box matches any value.
bool EmptyOrEqual(const QString &wanted, const QString &actual)
{
    return wanted.isEmpty() || wanted == actual;
}

} // namespace

SelectionGroups::SelectionGroups(IndexSession &session, ViewWindow &window)
    : m_session(session)
    , m_window(window)
{
}

bool SelectionGroups::Grouped()
{
    // A non-empty grid selection takes priority over grouping by Main heading.
    if (!m_window.SelectedRecords().isEmpty())
        return GroupSelected();
    return ViewModes(m_session, m_window).SetViewMode(ViewModes::Grouped);
}

bool SelectionGroups::GroupSelected()
{
    SelectedMarks::Replace(m_session.ViewIndex(), m_window.SelectedRecords(), m_session.Ui());
    // The selection is cleared once it has been written into the marks.
    m_window.SelectRecords({});
    return ViewModes(m_session, m_window).ShowSelectedGroup();
}

bool SelectionGroups::GroupByLocator(const LocatorRange &range)
{
    // A copy, so that parsing leaves the data-entry instance as it was.
    Locators locators = m_session.SortingRules().EntryLocators();
    // The upper bound is parsed first and the lower second, so the prefix and suffix compared
    // afterwards are those of Page. Example: Page "12" with Page To empty gives first = last = 12.
    locators.SeparateLocator(range.pageTo.isEmpty() ? range.page : range.pageTo);
    const int last = locators.Page1Val();
    locators.SeparateLocator(range.page);
    const int first = locators.Page1Val();
    const QString prefix = locators.Page1Prefix();
    const QString suffix = locators.Page1Suffix();
    // Each record's page is parsed into the same object, overwriting the bounds' parse, which is
    // why the bounds were copied out first.
    const auto records = RecordsWhere([&](const QString &page) {
        locators.SeparateLocator(page);
        return EmptyOrEqual(range.volume, Plain(locators.Volume()))
            && EmptyOrEqual(range.chapter, Plain(locators.Chapter()))
            && EmptyOrEqual(prefix, locators.Page1Prefix())
            && EmptyOrEqual(suffix, locators.Page1Suffix()) && locators.Page1Val() >= first
            && locators.Page1Val() <= last;
    });
    // No list means the walk was cancelled: false without a notice.
    if (!records)
        return false;
    if (records->isEmpty()) {
        UserMessages::Notice(m_session.Ui(), u"No locators match the range specified."_s);
        return false;
    }
    return ShowMarked(*records);
}

VolumeChapter SelectionGroups::VolumeChapterOfCurrent()
{
    IndexData &view = m_session.ViewIndex();
    const qint32 current = m_window.CurrentRecord();
    // A current record of 0 means no row; the dialog then opens with empty boxes.
    if (!current || !view.FindRecord(current))
        return {};
    Locators locators = m_session.SortingRules().EntryLocators();
    locators.SeparateLocator(view.Page());
    return { Plain(locators.Volume()), Plain(locators.Chapter()) };
}

bool SelectionGroups::GroupByVolumeChapter(const VolumeChapter &wanted)
{
    // Both boxes empty would match every record.
    if (wanted.volume.isEmpty() && wanted.chapter.isEmpty()) {
        m_window.Beep();
        UserMessages::Notice(
            m_session.Ui(), u"You did not specify a chapter or volume to group."_s);
        return false;
    }
    Locators locators = m_session.SortingRules().EntryLocators();
    const auto records = RecordsWhere([&](const QString &page) {
        // Pages starting "see ", in any case, are cross-references and are kept whatever their
        // volume or chapter.
        if (page.startsWith(u"see "_s, Qt::CaseInsensitive))
            return true;
        locators.SeparateLocator(page);
        return EmptyOrEqual(wanted.volume, Plain(locators.Volume()))
            && EmptyOrEqual(wanted.chapter, Plain(locators.Chapter()));
    });
    // Unlike GroupByLocator, an empty result is still marked and shown, with no notice.
    return records && ShowMarked(*records);
}

std::optional<QList<qint32>> SelectionGroups::RecordsWhere(
    const std::function<bool(const QString &)> &test)
{
    IndexData &view = m_session.ViewIndex();
    Interaction &ui = m_session.Ui();
    // The busy total is the record count, advanced once per visited page.
    BusyScope busy(ui, u"Grouping..."_s, view.RecordCount());
    QList<qint32> found;
    qint64 done = 0;
    const bool finished = view.VisitPages([&](qint32 record, const QString &page) {
        // Returning false asks VisitPages to stop; its false result becomes nullopt below.
        if (ui.CancelRequested())
            return false;
        if (test(page))
            found.append(record);
        busy.Progress(++done);
        return true;
    });
    if (!finished)
        return std::nullopt;
    return found;
}

bool SelectionGroups::ShowMarked(const QList<qint32> &records)
{
    // Replace discards the previous marks, so only these records stay in the group.
    SelectedMarks::Replace(m_session.ViewIndex(), records, m_session.Ui());
    return ViewModes(m_session, m_window).ShowSelectedGroup();
}

} // namespace tav
