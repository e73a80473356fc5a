// Figures for the preview pane at realistic sizes, drawn offscreen: a refresh around a random
// record (locating it by its headings, generating the window, laying it out and drawing it)
// and scrolling by a line or a page either way. Every run makes the same records (fixed
// seed) in a scratch folder that is removed afterwards.

#include "bench/support/BenchReport.h"
#include "bench/support/QuietInteraction.h"
#include "bench/support/RecordFiller.h"
#include "bench/support/TimeSpread.h"
#include "generation/IndexGeneration.h"
#include "generation/IndexStyle.h"
#include "generation/IndexStyleLoader.h"
#include "shell/ProgramSettings.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"
#include "ui/preview/PreviewListener.h"
#include "ui/preview/PreviewPane.h"

#include <QApplication>
#include <QTemporaryDir>

#include <random>
#include <vector>

namespace {

using tav::IndexData;
using tav::PreviewPane;
using tav::bench::BenchReport;
using tav::bench::QuietInteraction;
using tav::bench::RecordFiller;
using tav::bench::TimeSpread;

constexpr int Samples = 200;
constexpr double RefreshTarget = 50; // ms
constexpr double ScrollTarget = 16; // ms

// The grid of a benchmark follows nothing.
class NoListener : public tav::PreviewListener
{
public:
    bool GotoRecord(qint32) override { return true; }
    void CommitGrid() override { }
    bool ViewIsGrouped() override { return false; }
    void GroupByMain(const QString &) override { }
    void RefreshSortedRecords() override { }
};

void BenchmarkSize(int count)
{
    BenchReport::Print(QStringLiteral("N = %1").arg(count));
    QTemporaryDir folder;
    const std::optional<QString> newIndex = RecordFiller::NewFilledIndex(folder,
        QStringLiteral("bench.tvx"), count, QStringLiteral("bulk add (not part of the preview)"));
    if (!newIndex)
        return;
    const QString &path = *newIndex;
    tav::Sorting sorting;

    // Opened as the program opens an index: style, sort rules, the sorted records.
    QuietInteraction quiet;
    tav::IndexStyle style;
    IndexData sorted(sorting);
    sorted.SetDatabaseName(path);
    tav::IndexStyleLoader::LoadAndApply(sorted.DatabaseObject(), style, sorting, quiet);
    sorted.SetSortMode(IndexData::Sorted);
    sorted.OpenDynaset(IndexData::Companion);
    tav::IndexGeneration preview(style, sorting, quiet);
    preview.SetUp(tav::IndexGeneration::OpMode::Preview);
    preview.SetRecords(&sorted);

    NoListener listener;
    PreviewPane pane;
    pane.Initialize(listener, quiet);
    pane.SetUp(preview, style, tav::ProgramSettings());
    pane.show();
    pane.resize(700, 500);
    BenchReport::Figure(QStringLiteral("pane"),
        QStringLiteral("%1 x %2 pixels, %3 lines")
            .arg(pane.viewport()->width())
            .arg(pane.viewport()->height())
            .arg(pane.Picture().Capacity()));

    std::mt19937_64 random(count);
    const auto headingsAtRandom = [&]() {
        sorted.SetAbsolutePosition(int(random() % unsigned(count)));
        return sorted.RecToPage();
    };
    const auto refresh = [&](const std::array<QString, 6> &fields) {
        pane.DisplayTopic(
            PreviewPane::TypedHeadings, fields[1], fields[2], fields[3], fields[4], fields[5]);
        pane.viewport()->repaint();
    };
    // The first look-up by bookmark builds the cursor's position map; it is timed apart.
    const std::array<QString, 6> first = headingsAtRandom();
    BenchReport::Figure(QStringLiteral("first refresh (builds the position map)"),
        QStringLiteral("%1 ms").arg(TimeSpread::Milliseconds([&] { refresh(first); }), 0, 'f', 2));

    std::vector<double> refreshes;
    for (int i = 0; i < Samples; ++i) {
        const std::array<QString, 6> fields = headingsAtRandom();
        refreshes.push_back(TimeSpread::Milliseconds([&] { refresh(fields); }));
    }
    BenchReport::Figure(
        QStringLiteral("refresh around a random record"), TimeSpread::Of(refreshes, RefreshTarget));

    using Scrolling = PreviewPane::Scrolling;
    const std::pair<QString, Scrolling> scrolls[] = {
        { QStringLiteral("scroll a line forward"), Scrolling::LineForward },
        { QStringLiteral("scroll a line back"), Scrolling::LineBack },
        { QStringLiteral("scroll a page forward"), Scrolling::PageForward },
        { QStringLiteral("scroll a page back"), Scrolling::PageBack },
    };
    for (const auto &[label, scrolling] : scrolls) {
        std::vector<double> times;
        for (int i = 0; i < Samples; ++i) {
            // A fresh place every few scrolls, so that the walks meet varied entries.
            if (i % 10 == 0)
                refresh(headingsAtRandom());
            times.push_back(TimeSpread::Milliseconds([&] {
                pane.Scroll(scrolling);
                pane.viewport()->repaint();
            }));
        }
        BenchReport::Figure(label, TimeSpread::Of(times, ScrollTarget));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<QList<int>> sizes = BenchReport::Sizes(argc, argv, "tavindex-previewbench");
    if (!sizes)
        return 2;
    // Drawn offscreen, as the figures are about the preview's own work.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    for (const int size : *sizes)
        BenchmarkSize(size);
    return 0;
}
