#pragma once

#include "storage/IndexRecord.h"

#include <QString>
#include <QStringList>

namespace tav {

// The index's lists and switches that decide how a swap moves small words.
struct SwapOptions
{
    QStringList ignoreWords; // lower case
    bool useSmartSwap = false;
    QStringList smartSwapWords; // matched case-sensitively
    bool adjustCaps = false; // "Adjust caps when swapping"
};

// Exchanges two adjacent headings of a record. Small words at either end of the lower
// heading (the Ignore Words) stay with the words they belong to: they go after the heading
// that moves down, or before it when they are SmartSwap words, so that "Washington /
// population of" becomes "population / Washington of" or "population / of Washington".
class HeadingSwap
{
public:
    enum class Mode { MainSub1 = 0, Sub1Sub2 = 1, Sub2Sub3 = 2 };

    explicit HeadingSwap(SwapOptions options);

    // Swaps the pair of mode. With dropUpper the upper heading is discarded instead of moving
    // down, and the gap it leaves is closed.
    void Apply(IndexRecord &record, Mode mode, bool dropUpper = false) const;

    // Whether the first letter a-z or A-Z of text, formatting codes passed over, is a
    // capital; a text without such a letter is not.
    static bool BeginsWithCapital(const QString &text);

private:
    bool IsIgnoreWord(const QString &word) const;

    SwapOptions m_options;
};

} // namespace tav
