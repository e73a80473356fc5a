// Figures for the spelling check: listing the unknown words of every heading against the
// installed English dictionary, then the same with the first suggestions for each, which
// the command-line check prints. Every run makes the same records (fixed seed) in a scratch
// folder that is removed afterwards.

#include "bench/support/BenchReport.h"
#include "bench/support/QuietInteraction.h"
#include "bench/support/RecordFiller.h"
#include "commands/spelling/DictionaryFinder.h"
#include "commands/spelling/SpellChecker.h"
#include "commands/spelling/UnknownWordScan.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"

#include <QSet>
#include <QTemporaryDir>

namespace {

using tav::bench::BenchReport;
using tav::bench::Clock;

const QString Dictionary = QStringLiteral("en_US");

std::unique_ptr<tav::SpellChecker> NewChecker()
{
    auto dictionary = tav::SpellingDictionary::Load(
        tav::DictionaryFinder::Find(Dictionary, tav::DictionaryFinder::Folders(QString())));
    return dictionary ? std::make_unique<tav::SpellChecker>(std::move(dictionary)) : nullptr;
}

// One check with a fresh checker, so that no verdict is kept from the run before.
void TimeCheck(const tav::IndexData &view, int suggestions, const QString &label)
{
    const auto checker = NewChecker();
    tav::bench::QuietInteraction quiet;
    qint64 unknown = 0;
    QSet<QString> distinct;
    const Clock::time_point start = Clock::now();
    tav::UnknownWordScan::Run(view, *checker, quiet, suggestions, [&](const tav::UnknownWord &w) {
        ++unknown;
        distinct.insert(w.word);
    });
    const double seconds = BenchReport::SecondsSince(start);
    BenchReport::Figure(label,
        QStringLiteral("%1 (%2 unknown words, %3 distinct)")
            .arg(BenchReport::Rate(view.RecordCount(), seconds))
            .arg(unknown)
            .arg(distinct.size()));
}

void Run(int count, const QTemporaryDir &folder)
{
    BenchReport::Print(QStringLiteral("N = %1").arg(count));
    const std::optional<QString> path = tav::bench::RecordFiller::NewFilledIndex(
        folder, QStringLiteral("spell.tvx"), count, QStringLiteral("records made"));
    if (!path)
        return;
    tav::Sorting sorting;
    tav::IndexData view(sorting);
    view.SetDatabaseName(*path);
    view.OpenDynaset(tav::IndexData::View);
    TimeCheck(view, 0, QStringLiteral("list the unknown words (goal < 10 s at 100,000)"));
    TimeCheck(view, 5, QStringLiteral("the same with 5 suggestions each"));
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<QList<int>> sizes = BenchReport::Sizes(argc, argv, "tavindex-spellbench");
    if (!sizes)
        return 2;
    if (!NewChecker()) {
        BenchReport::Print(tav::DictionaryFinder::MissingText(Dictionary));
        return 1;
    }
    for (const int count : *sizes) {
        QTemporaryDir folder;
        Run(count, folder);
    }
    return 0;
}
