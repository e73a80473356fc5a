#pragma once

#include <QList>
#include <QString>

class QTemporaryDir;

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

namespace tav::bench {

using Clock = std::chrono::steady_clock;

// The wall and processor time of a piece of work. The processor time is the fairer figure
// while other programs load the machine, since the wall time then counts their turns too.
class Stopwatch
{
public:
    Stopwatch() { Restart(); }
    void Restart();
    double WallSeconds() const;
    double CpuSeconds() const;
    // "2.105 s (cpu 0.912 s)"
    QString Text() const;

private:
    Clock::time_point m_wallStart;
    std::clock_t m_cpuStart = 0;
};

// How the benchmark programs print their figures: one label column, one value column.
class BenchReport
{
public:
    static double SecondsSince(Clock::time_point start);
    static void Print(const QString &line);
    static void Figure(const QString &label, const QString &value);
    // "123456 records/s (1.23 s)"
    static QString Rate(qint64 count, double seconds);
    static QString MiB(qint64 kib);
    // The middle value (the mean of the two middle ones for an even count); 0 for none.
    static double Median(std::vector<double> values);
    // "0.42x (goal <= 0.50x: met)"
    static QString Ratio(double ratio, double goal);
    // The runs of each figure that a median is taken of: "--runs N" after the sizes, 3
    // without it.
    static int Runs();

    // The record counts to measure: "--sizes 10000,100000" or "--sizes=..." on the command
    // line, 10k, 100k and 1M without it; nothing (after a usage line) for anything else.
    static std::optional<QList<int>> Sizes(int argc, char *argv[], const char *program);
    // Runs run once for each of those sizes, each in a scratch folder of its own that is
    // removed afterwards; the exit status of the bench (2 for a usage error).
    static int EachSize(int argc, char *argv[], const char *program,
        const std::function<void(int count, const QTemporaryDir &folder)> &run);

    // A new, empty index file in folder, or nothing (after a line saying why) when the
    // folder or the file cannot be made.
    static std::optional<QString> NewIndex(const QTemporaryDir &folder, const QString &fileName);
};

} // namespace tav::bench
