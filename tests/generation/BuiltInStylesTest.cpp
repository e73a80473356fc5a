#include "generation/BuiltInStyles.h"

#include "generation/IndexStyle.h"
#include "generation/StylePrinter.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

// One level's prefix table as "text/condition/test" per slot, joined with "|"; suffixes must
// all be empty.
QString PrefixTable(const LevelStyle &level)
{
    QStringList slots;
    for (int slot = 0; slot < LevelStyle::PrefixSlots; ++slot) {
        slots << QStringLiteral("%1/%2/%3")
                     .arg(level.Prefix[size_t(slot)])
                     .arg(level.PrefixCond[size_t(slot)])
                     .arg(level.PrefixLocator[size_t(slot)]);
    }
    return slots.join(u'|');
}

const char *const NewLine = "\\nl/1/0|/0/0|/0/0|/0/0";
const char *const RunOn = ": /2/2|; /2/1|; /8/0|/0/0";
const char *const Nothing = "/0/0|/0/0|/0/0|/0/0";

struct TableCase
{
    int style;
    const char *main;
    const char *sub1;
    const char *sub2;
    const char *sub3;
};

TEST(BuiltInStyles, TablesOfTheBuiltInLayouts)
{
    const char *const lowest = "\\nl/14/0|: /2/2|; /2/1|; /8/0";
    const TableCase cases[] = {
        { StyleIndented, NewLine, NewLine, NewLine, NewLine },
        { StyleRunOnFirstSubheading, NewLine, RunOn, Nothing, Nothing },
        { StyleRunOnSecondSubheading, NewLine, NewLine, RunOn, Nothing },
        { StyleRunOnThirdSubheading, NewLine, NewLine, NewLine, RunOn },
        { StyleRunOnLowestSubheading, NewLine, lowest, lowest, lowest },
    };
    for (const TableCase &c : cases) {
        IndexStyle style;
        for (int level = 1; level < IndexStyle::LevelCount; ++level) {
            style.Levels[size_t(level)].Suffix[0] = QStringLiteral("stale");
            style.Levels[size_t(level)].SuffixCond[1] = SuffixAlways;
        }
        ASSERT_TRUE(BuiltInStyles::ApplyTable(c.style, style));
        const char *expected[] = { c.main, c.sub1, c.sub2, c.sub3 };
        for (int level = 1; level < IndexStyle::LevelCount; ++level) {
            const LevelStyle &l = style.Levels[size_t(level)];
            EXPECT_EQ(PrefixTable(l), QString::fromUtf8(expected[level - 1]))
                << "style " << c.style << " level " << level;
            EXPECT_EQ(l.Suffix, (std::array<QString, 2> {})) << c.style;
            EXPECT_EQ(l.SuffixCond, (std::array<int, 2> {})) << c.style;
        }
    }
}

TEST(BuiltInStyles, IndentedTableIsTheDefault)
{
    IndexStyle style;
    style.Levels[2].Prefix[1] = QStringLiteral("; ");
    ASSERT_TRUE(BuiltInStyles::ApplyTable(StyleIndented, style));
    EXPECT_EQ(style, IndexStyle());
}

TEST(BuiltInStyles, UserDefinedAndSavedStylesKeepTheTable)
{
    for (int choice : { int(StyleUserDefined), int(StyleFirstUserStyle), 42, -1 }) {
        IndexStyle style;
        style.Levels[2].Prefix[1] = QStringLiteral("; ");
        const IndexStyle before = style;
        EXPECT_FALSE(BuiltInStyles::ApplyTable(choice, style)) << choice;
        EXPECT_EQ(style, before);
    }
}

} // namespace
