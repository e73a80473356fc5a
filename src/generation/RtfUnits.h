#pragma once

#include <cmath>
#include <limits>

namespace tav {

// A whole number rounded down, held within int so that a corrupt setting (a huge length,
// NaN) writes a wrong number rather than overflowing.
inline int FloorToInt(double value)
{
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    if (std::isnan(value))
        return 0;
    const double floored = std::floor(value);
    if (floored <= Lowest)
        return std::numeric_limits<int>::min();
    if (floored >= Highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(floored);
}

// RTF lengths are whole twips and font sizes whole half-points, always rounded down (so a
// negative first-line indent of -115.2 twips becomes -116). Callers pass the arithmetic of
// single-precision settings widened to double, so 0.08 inch stays 115.19999... twips and
// writes as 115 rather than becoming an exact 115.2 first.
inline int FloorTwips(double inches)
{
    return FloorToInt(inches * 1440.0);
}

// Inches to twips from the single-precision value as stored (115.2 gives 115, -115.2 gives
// -116).
inline int Twips(float inches)
{
    return FloorTwips(double(inches));
}

inline int FloorHalfPoints(double points)
{
    return FloorToInt(points * 2.0);
}

} // namespace tav
