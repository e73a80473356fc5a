#include "text/FormatCoverage.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

TEST(FormatCoverageTest, EveryShownCharacterOfTheStretchMustCarryEachFormat)
{
    const struct
    {
        const char *text;
        int start;
        int end;
        const char *letters;
        bool covered;
    } cases[] = {
        { "/i1Smith/i0", 4, 8, "i", true },
        { "/i1Smith/i0", 4, 8, "ib", false },
        { "/b1/i1Smith/i0/b0", 7, 11, "ib", true },
        { "Smith /i1Smith/i0", 1, 5, "i", false },
        { "Smith /i1Smith/i0", 10, 14, "i", true },
        { "/i1Sm/i0ith", 4, 11, "i", false }, // the stretch runs out of the italic part
        { "/i1Sm/i0ith", 4, 5, "i", true },
        { "/f2Smith/f0", 4, 8, "f", true }, // either alternate font
        { "/i1Smith/i0", 1, 3, "i", false }, // a code alone shows nothing
        { "/i1Smith/i0", 5, 4, "i", false }, // an empty match
        { "Smith", 1, 5, "", true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatCoverage::Covers(
                      QString::fromUtf8(c.text), c.start, c.end, QString::fromUtf8(c.letters)),
            c.covered);
    }
}

} // namespace
} // namespace tav
