/*
 * Formats and prints benchmark figures. Each line goes to standard output as UTF-8 and is flushed
 * at once. The helpers turn counts, seconds and KiB into the value strings printed beside a label.
 */
#include "bench/BenchReport.h"

#include <cstdio>

namespace tav::bench {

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
    // A field width of -46 pads the label on the right to 46 characters, so the values line up in
    // one column.
    Print(QStringLiteral("  %1 %2").arg(label, -46).arg(value));
}

QString BenchReport::Rate(qint64 count, double seconds)
{
    return QStringLiteral("%1 records/s (%2 s)")
        .arg(seconds > 0 ? static_cast<qint64>(count / seconds) : 0)
        .arg(seconds, 0, 'f', 2);
}

QString BenchReport::Micros(double seconds, int count)
{
    return QStringLiteral("%1 µs").arg(seconds * 1e6 / count, 0, 'f', 1);
}

QString BenchReport::MiB(qint64 kib)
{
    return QStringLiteral("%1 MiB").arg(kib / 1024.0, 0, 'f', 1);
}

} // namespace tav::bench
