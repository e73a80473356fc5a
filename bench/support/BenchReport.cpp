/*
 * Shared timing, command-line and reporting helpers for the benchmark programs. A program passes
 * its command line to EachSize, which parses it through Sizes and stores any --runs count in
 * file-level state that Runs returns later. EachSize then calls the program's function once per
 * record count, each time with a fresh temporary folder. Inside that function, NewIndex makes the
 * index file, and Stopwatch, Median, Rate and Ratio shape the values that Figure prints.
 */
#include "bench/support/BenchReport.h"

#include "storage/IndexData.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace tav::bench {

void Stopwatch::Restart()
{
    // Both clocks are read together. std::clock measures the program's processor time, not the
    // wall time.
    m_wallStart = Clock::now();
    m_cpuStart = std::clock();
}

double Stopwatch::WallSeconds() const
{
    return BenchReport::SecondsSince(m_wallStart);
}

double Stopwatch::CpuSeconds() const
{
    return double(std::clock() - m_cpuStart) / CLOCKS_PER_SEC;
}

QString Stopwatch::Text() const
{
    return QStringLiteral("%1 s (cpu %2 s)")
        .arg(WallSeconds(), 0, 'f', 3)
        .arg(CpuSeconds(), 0, 'f', 3);
}

double BenchReport::SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BenchReport::Print(const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void BenchReport::Figure(const QString &label, const QString &value)
{
    // A field width of -46 left-aligns the label in a 46-character column.
    Print(QStringLiteral("  %1 %2").arg(label, -46).arg(value));
}

QString BenchReport::Rate(qint64 count, double seconds)
{
    // The rate is truncated to whole records per second, so 100000 records in 0.8 s gives 125000.
    // A time of zero or less prints 0 instead of dividing.
    return QStringLiteral("%1 records/s (%2 s)")
        .arg(seconds > 0 ? static_cast<qint64>(count / seconds) : 0)
        .arg(seconds, 0, 'f', 2);
}

QString BenchReport::MiB(qint64 kib)
{
    return QStringLiteral("%1 MiB").arg(kib / 1024.0, 0, 'f', 1);
}

namespace {

// Sizes sets this when --runs is given, and Runs reads it; otherwise it keeps the default of 3.
int runs = 3;

} // namespace

int BenchReport::EachSize(int argc, char *argv[], const char *program,
    const std::function<void(int count, const QTemporaryDir &folder)> &run)
{
    const std::optional<QList<int>> sizes = Sizes(argc, argv, program);
    // A usage error returns 2 and runs no size.
    if (!sizes)
        return 2;
    for (const int count : *sizes) {
        // Each size gets its own temporary folder, removed when it goes out of scope at the end of
        // the iteration, so files from one size never reach the next.
        QTemporaryDir folder;
        run(count, folder);
    }
    return 0;
}

std::optional<QList<int>> BenchReport::Sizes(int argc, char *argv[], const char *program)
{
    QString text = QStringLiteral("10000,100000,1000000");
    bool understood = true;
    // Parsing stops at the first argument not understood. --sizes needs a non-empty next argument
    // and --runs a positive integer, or the argument counts as not understood. A --runs seen
    // before a bad argument stays set.
    for (int i = 1; i < argc && understood; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const QString next = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (argument == QStringLiteral("--sizes") && !next.isEmpty()) {
            text = next;
            ++i;
        } else if (argument.startsWith(QStringLiteral("--sizes="))) {
            text = argument.mid(8);
        } else if (argument == QStringLiteral("--runs") && next.toInt() > 0) {
            runs = next.toInt();
            ++i;
        } else {
            understood = false;
        }
    }
    QList<int> sizes;
    // Any part that is not a positive integer empties the list and stops, so "1000,abc" ends in
    // the usage line. Empty parts are skipped, so "1000,,5000" gives two sizes.
    for (const QString &part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        sizes.append(part.trimmed().toInt(&ok));
        if (!ok || sizes.last() <= 0)
            sizes.clear();
        if (sizes.isEmpty())
            break;
    }
    if (!understood || sizes.isEmpty()) {
        std::fprintf(stderr, "usage: %s [--sizes 10000,100000,1000000] [--runs 3]\n", program);
        return std::nullopt;
    }
    return sizes;
}

int BenchReport::Runs()
{
    return runs;
}

double BenchReport::Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // Sorting a copy leaves the caller's order alone. For example, {3, 1, 2} gives 2, and {4, 1,
    // 3, 2} gives (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString BenchReport::Ratio(double ratio, double goal)
{
    // A ratio equal to the goal counts as met.
    return QStringLiteral("%1x (goal <= %2x: %3)")
        .arg(ratio, 0, 'f', 2)
        .arg(goal, 0, 'f', 2)
        .arg(ratio <= goal ? QStringLiteral("met") : QStringLiteral("MISSED"));
}

std::optional<QString> BenchReport::NewIndex(const QTemporaryDir &folder, const QString &fileName)
{
    if (!folder.isValid()) {
        Print(QStringLiteral("  no scratch folder: %1").arg(folder.errorString()));
        return std::nullopt;
    }
    const QString path = folder.filePath(fileName);
    int status = 0;
    // CreateIndexDatabase fills status, which is printed as the code when creation fails.
    if (!IndexData::CreateIndexDatabase(path, status)) {
        Print(QStringLiteral("  cannot create the index - Code: %1").arg(status));
        return std::nullopt;
    }
    return path;
}

} // namespace tav::bench
