#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tav::bench {

// How repeated timings of one step are summed up against the target the step must meet.
class TimeSpread
{
public:
    // "median 1.23 ms, p95 2.34 ms, max 3.45 ms (target < 16 ms: met)" for times in
    // milliseconds; the 95th percentile decides whether the target is met.
    static QString Of(std::vector<double> times, double target);
    // The milliseconds work takes.
    static double Milliseconds(const std::function<void()> &work);
};

} // namespace tav::bench
