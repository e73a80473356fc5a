#pragma once

#include <QString>

namespace tav {

// Abbreviates the second page of a range by the index style's run style:
// 0 Simple (123–125), 1 Aggressive (123–5), 2 Aggressive 2 (112–13), 3 Chicago (321–28),
// 4 Chicago 2 (101–08). Both pages are plain decimal numbers.
class PageRun
{
public:
    enum RunStyle : int {
        Simple = 0,
        Aggressive = 1,
        Aggressive2 = 2,
        Chicago = 3,
        Chicago2 = 4,
    };

    // Replaces last by its abbreviation against first; any other style number leaves it.
    static void MakePageRun(const QString &first, QString &last, int runStyle);
    // The digits of last from the first one that differs from first on, at least
    // minLength of them; the whole of last when it has more digits than first.
    static QString ChangedPart(const QString &first, const QString &last, int minLength);
    // As ChangedPart, but a single digit grows to two when first is in its teens within
    // the hundred (112–13, not 112–3).
    static QString ChangedPartExceptTeens(const QString &first, const QString &last, int minLength);

private:
    static QString ChicagoPart(const QString &first, const QString &last, bool padSingleDigit);
};

} // namespace tav
