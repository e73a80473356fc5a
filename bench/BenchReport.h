#pragma once

#include "storage/Interaction.h"

#include <QString>

#include <chrono>

namespace tav::bench {

using Clock = std::chrono::steady_clock;

// Long operations report to nobody here: the figures are the point.
class QuietInteraction : public Interaction
{
public:
    Answer Message(const QString &, const QString &, Icon, Buttons) override { return Answer::Ok; }
    void BeginBusy(const QString &, qint64) override { }
    void Progress(qint64) override { }
    void EndBusy() override { }
    bool CancelRequested() override { return false; }
    void ClearCancel() override { }
};

// The lines the harness prints: a heading, then one labelled figure a line.
class BenchReport
{
public:
    static double SecondsSince(Clock::time_point start);
    static void Print(const QString &line);
    static void Figure(const QString &label, const QString &value);
    static QString Rate(qint64 count, double seconds);
    static QString Micros(double seconds, int count);
    static QString MiB(qint64 kib);
};

} // namespace tav::bench
