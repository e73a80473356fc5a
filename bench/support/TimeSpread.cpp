/*
 * Sums up repeated timings of a step as median, 95th percentile and maximum against a target, and
 * times one piece of work in milliseconds.
 */
#include "TimeSpread.h"

#include "BenchReport.h"

#include <algorithm>

namespace tav::bench {

QString TimeSpread::Of(std::vector<double> times, double target)
{
    std::sort(times.begin(), times.end());
    const auto at = [&times](double share) {
        // Picks the sample at floor(share × size), capped at the last. For 20 times, 0.5 picks
        // index 10 and 0.95 picks 19, the maximum itself.
        return times[std::min(times.size() - 1, size_t(share * double(times.size())))];
    };
    return QStringLiteral("median %1 ms, p95 %2 ms, max %3 ms (target < %4 ms: %5)")
        .arg(at(0.5), 0, 'f', 2)
        .arg(at(0.95), 0, 'f', 2)
        .arg(times.back(), 0, 'f', 2)
        .arg(target)
        .arg(at(0.95) < target ? QStringLiteral("met") : QStringLiteral("MISSED"));
}

double TimeSpread::Milliseconds(const std::function<void()> &work)
{
    const Clock::time_point start = Clock::now();
    work();
    return BenchReport::SecondsSince(start) * 1e3;
}

} // namespace tav::bench
