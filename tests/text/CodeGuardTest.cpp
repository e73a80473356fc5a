#include "text/CodeGuard.h"

#include "support/TextSamples.h"
#include "text/TAVFormat.h"

#include <gtest/gtest.h>

using namespace tav;
using tav::test::WithGuards;

namespace {

QString Q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(CodeGuard, GuardsEverySpellingOfACodeAndNothingElse)
{
    struct Case
    {
        const char *typed;
        const char *guarded;
    };
    const Case cases[] = {
        { "", "" },
        { "plain and/or 1/2", "plain and/or 1/2" },
        { "/b1x/b0", "/^b1x/^b0" },
        { "/f2 /f3 /b2 /x1", "/^f2 /f3 /b2 /x1" },
        // Read as codes by the visible-character functions, the box or drawing.
        { "/B1 /r1 /l0 /nl", "/^B1 /^r1 /^l0 /^nl" },
        { "//i1", "//^i1" },
        { "ends in /b", "ends in /b" },
        { "/y1/z0", "/^y1/^z0" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString guarded = CodeGuard::Guarded(Q(c.typed));
        EXPECT_EQ(guarded, WithGuards(c.guarded));
        EXPECT_EQ(CodeGuard::Unguarded(guarded), Q(c.typed));
        // Stored as it is: no code is found in it and nothing is dropped or added.
        EXPECT_EQ(TAVFormat::Normalize(guarded), guarded);
        EXPECT_EQ(TAVFormat::RemoveAllCodes(guarded), guarded);
    }
}

TEST(CodeGuard, OnlyAGuardInASpellingIsDropped)
{
    // A word joiner typed on purpose stays where no code would form.
    const QString joinerTyped = WithGuards("a^b /^x1");
    EXPECT_EQ(CodeGuard::Unguarded(joinerTyped), joinerTyped);
    EXPECT_FALSE(CodeGuard::IsGuardAt(WithGuards("/^b"), 1)) << "no digit after the letter";
    EXPECT_TRUE(CodeGuard::IsGuardAt(WithGuards("/^b1"), 1));
}
