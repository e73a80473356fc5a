/*
 * Times the program's view commands on a filled index, headless, and prints the wall time of each.
 * It first marks every hundredth record directly in the database. It then opens the index in a
 * session with a quiet interaction and a headless grid, and sets the cursor in the middle with a
 * hundred rows selected. The timed steps are the view-mode switches, the group commands, and a
 * filter with a refresh. Each step goes through Time, which also reports how many records the
 * session's view index holds afterwards.
 */
#include "bench/support/ViewBench.h"

#include "bench/support/BenchReport.h"
#include "bench/support/QuietInteraction.h"
#include "shell/FilterSettings.h"
#include "shell/HeadlessViewWindow.h"
#include "shell/IndexFiles.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "shell/SelectionGroups.h"
#include "shell/ViewFilter.h"
#include "shell/ViewModes.h"
#include "shell/ViewRefresh.h"
#include "storage/Database.h"
#include "storage/IndexData.h"

#include <QDir>

#include <functional>

namespace tav::bench {

namespace {

// Runs one command and prints its wall time and the records the view then holds.
void Time(IndexSession &session, const QString &label, const std::function<bool()> &command)
{
    const Clock::time_point start = Clock::now();
    // A command that returns false is still timed, and its figure is flagged NOT SHOWN.
    const bool shown = command();
    const double seconds = BenchReport::SecondsSince(start);
    BenchReport::Figure(label,
        QStringLiteral("%1 s (%2 records%3)")
            .arg(seconds, 0, 'f', 3)
            .arg(session.ViewIndex().RecordCount())
            .arg(shown ? QString() : QStringLiteral(", NOT SHOWN")));
}

} // namespace

void ViewBench::Run(const QString &path, const QString &scratchFolder)
{
    // One record in a hundred is marked, for the filter.
    Database::Open(path)->Execute(
        QStringLiteral("UPDATE [TAV Index v60] SET [Marked] = -1 WHERE [Record] % 100 = 0"));

    QuietInteraction quiet;
    ProgramSettings settings;
    IndexSession session(
        quiet, settings, QDir(scratchFolder).filePath(QStringLiteral("bench.ini")));
    IndexFiles files(session);
    HeadlessViewWindow grid;
    Time(session, QStringLiteral("open the index (session)"),
        [&] { return files.OpenIndex(path, true); });
    // If the index did not open, only the opening figure is printed.
    if (!session.IsOpen())
        return;
    ViewModes views(session, grid);
    SelectionGroups groups(session, grid);
    ViewFilter filter(session, grid);

    // The grid stands in the middle of the index with a hundred rows marked, which every view
    // change carries over.
    IndexData &view = session.ViewIndex();
    const int count = view.RecordCount();
    // For a million records the cursor goes to position 500,000. Its record number is shown on the
    // grid, and its Main heading is kept for the Main grouping below.
    view.SetAbsolutePosition(count / 2);
    const qint32 middle = view.CursorRecord();
    const QString middleMain = view.Main();
    grid.ShowRecords(middle, middle);
    QList<qint32> marked;
    for (int i = 0; i < 100; ++i) {
        // The positions are 0, count/100, 2·count/100 and so on. Below 100 records count/100 is 0,
        // so all hundred entries are the first record.
        view.SetAbsolutePosition(i * (count / 100));
        marked.append(view.CursorRecord());
    }
    grid.SelectRecords(marked);

    const std::pair<const char *, int> switches[] = {
        { "As Entered -> Sorted", ViewModes::Sorted },
        { "Sorted -> Page Ordered", ViewModes::PageOrdered },
        { "Page Ordered -> Sorted", ViewModes::Sorted },
        { "Sorted -> As Entered", ViewModes::AsEntered },
    };
    // Each switch starts from the mode the previous one left, so the labels are right only in this
    // order.
    for (const auto &[label, mode] : switches)
        Time(session, QString::fromLatin1(label), [&] { return views.SetViewMode(mode); });

    // The view is set back to Sorted before each group command, so each starts from the sorted
    // view and not from the previous group.
    views.SetViewMode(ViewModes::Sorted);
    Time(session, QStringLiteral("group by text in every heading (\"an\")"),
        [&] { return views.GroupByText(QStringLiteral("an")); });
    Time(session, QStringLiteral("group by text in Sub1 (\"s:of\")"),
        [&] { return views.GroupByText(QStringLiteral("s:of")); });
    Time(session, QStringLiteral("group on a Main heading"),
        [&] { return views.GroupOnMain(middleMain); });
    views.SetViewMode(ViewModes::Sorted);
    Time(session, QStringLiteral("group by locator, pages 12 to 40"), [&] {
        return groups.GroupByLocator({ QStringLiteral("12"), QStringLiteral("40"), {}, {} });
    });
    views.SetViewMode(ViewModes::Sorted);
    Time(session, QStringLiteral("group of 100 marked rows"), [&] {
        // The hundred records are selected again inside the timed work, so this group starts from
        // the same selection whatever the earlier commands did.
        grid.SelectRecords(marked);
        return groups.GroupSelected();
    });
    // Sorted again, so the filter and refresh figures are taken on the sorted view their labels
    // name.
    views.SetViewMode(ViewModes::Sorted);

    FilterSettings hideMarked;
    hideMarked.marked = true;
    Time(session, QStringLiteral("filter hiding marked records (sorted)"),
        [&] { return filter.Accept(hideMarked); });
    Time(session, QStringLiteral("Refresh (sorted, filtered)"), [&] {
        // A new ViewRefresh is built for the call, and this step always counts as shown.
        ViewRefresh(session, grid).Refresh();
        return true;
    });
    Time(
        session, QStringLiteral("filter cleared"), [&] { return filter.Accept(FilterSettings()); });
    files.CloseIndex();
}

} // namespace tav::bench
