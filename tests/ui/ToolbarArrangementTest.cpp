/*
 * Tests ToolbarArrangement, which packs toolbar placements into rows across an area 800 pixels
 * wide and reports the height they take. Arrange rewrites a list of placements in place. Fixed
 * cases pin down single rules such as pushing overlaps apart, wrapping off the right edge and
 * closing gaps. A seeded random test checks, over many layouts, that the result never overlaps,
 * starts at the top and is stable on a second run. PrintTo lets googletest print placements in
 * failure messages.
 */
#include "ui/window/ToolbarArrangement.h"

#include <QRect>

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <random>

namespace tav {

// This sits in namespace tav so googletest finds it by argument-dependent lookup. It prints
// "(left,top WxH)" with " hidden" added for hidden toolbars.
void PrintTo(const ToolbarPlacement &t, std::ostream *out)
{
    *out << '(' << t.Left << ',' << t.Top << ' ' << t.Width << 'x' << t.Height
         << (t.Shown ? ")" : " hidden)");
}

} // namespace tav

using namespace tav;

namespace {

constexpr int AreaWidth = 800;

// The four toolbars in their usual sizes: main, sort, acronym and macro bar.
ToolbarPlacement Main(int left, int top, bool shown = true)
{
    // Fields go in the order Left, Top, Width, Height, Shown, the same order PrintTo prints them.
    return { left, top, 600, 30, shown };
}
ToolbarPlacement Sort(int left, int top)
{
    return { left, top, 400, 24, true };
}
ToolbarPlacement Acronyms(int left, int top)
{
    return { left, top, 150, 24, true };
}
ToolbarPlacement Macros(int left, int top)
{
    return { left, top, 150, 24, true };
}

QRect Rect(const ToolbarPlacement &t)
{
    return QRect(t.Left, t.Top, t.Width, t.Height);
}

std::string Describe(const QList<ToolbarPlacement> &toolbars)
{
    return testing::PrintToString(toolbars);
}

} // namespace

TEST(ToolbarArrangement, PacksMovedToolbarsIntoRows)
{
    struct Case
    {
        const char *name;
        QList<ToolbarPlacement> before;
        QList<ToolbarPlacement> after;
    };
    // First case: Macros at top 10 falls inside Main's band 0–30 and moves to 30. Sort is pushed
    // from 30 to 54 (30 + 24), and Acronyms from 54 to 78. In the chain case, 600 + 150 = 750
    // stays even though 750 + 150 runs past 800, because only the left edge must be inside.
    const Case cases[] = {
        { "a toolbar dropped inside a row's band lands below it and pushes the rows below down",
            { Main(0, 0), Sort(0, 30), Acronyms(0, 54), Macros(200, 10) },
            { Main(0, 0), Sort(0, 54), Acronyms(0, 78), Macros(200, 30) } },
        { "two toolbars overlapping on one row are pushed apart", { Main(0, 0), Acronyms(500, 0) },
            { Main(0, 0), Acronyms(600, 0) } },
        { "a chain of overlaps on one row is pushed apart; only left edges are kept inside",
            { Main(0, 0), Acronyms(100, 0), Macros(200, 0) },
            { Main(0, 0), Acronyms(600, 0), Macros(750, 0) } },
        { "off the right edge: to the start of a new row below its own",
            { Main(0, 0), Acronyms(850, 0), Sort(0, 30) },
            { Main(0, 0), Acronyms(0, 30), Sort(0, 54) } },
        { "off the right edge and alone on its row: to that row's start",
            { Main(0, 0), Acronyms(900, 30) }, { Main(0, 0), Acronyms(0, 30) } },
        { "hiding the top row's only toolbar moves the other rows up",
            { Main(0, 0, false), Sort(0, 30), Acronyms(0, 54) },
            { Main(0, 0, false), Sort(0, 0), Acronyms(0, 24) } },
        { "a gap between rows is closed; a row is as high as its tallest toolbar",
            { Main(0, 0), Macros(600, 0), Sort(0, 100) },
            { Main(0, 0), Macros(600, 0), Sort(0, 30) } },
        { "a position left of or above the area is brought inside", { Main(-40, -10), Sort(0, 20) },
            { Main(0, 0), Sort(0, 30) } },
        { "with no toolbar shown nothing moves", { Main(-5, 40, false) }, { Main(-5, 40, false) } },
    };
    for (const Case &c : cases) {
        // Arrange works in place, so each case packs a copy and leaves the expected data
        // untouched.
        QList<ToolbarPlacement> toolbars = c.before;
        ToolbarArrangement::Arrange(toolbars, AreaWidth);
        EXPECT_EQ(toolbars, c.after) << c.name;
    }
}

TEST(ToolbarArrangement, AreaHeightIsTheLowestShownBottom)
{
    // 54 + 24 = 78. Hidden toolbars count for nothing, so an all-hidden or empty list gives 0.
    EXPECT_EQ(ToolbarArrangement::AreaHeight({ Main(0, 0), Sort(0, 30), Acronyms(0, 54) }), 78);
    EXPECT_EQ(ToolbarArrangement::AreaHeight({ Main(0, 0, false) }), 0);
    EXPECT_EQ(ToolbarArrangement::AreaHeight({}), 0);
}

// Whatever positions the settings or a drag leave, the packed toolbars never overlap, start
// inside the area, leave no empty band at the top, and a second arrangement moves nothing.
TEST(ToolbarArrangement, AnyStartingLayoutPacksWithoutOverlap)
{
    // The fixed seed makes every round reproducible. The ranges reach left of and above the area,
    // past its right edge, and up to widths near the area's size.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> left(-50, 1000);
    std::uniform_int_distribution<int> top(-20, 200);
    std::uniform_int_distribution<int> width(20, 700);
    std::uniform_int_distribution<int> height(15, 40);
    // Values 1 to 3 of the coin show the toolbar, so about three in four are shown.
    std::uniform_int_distribution<int> coin(0, 3);
    for (int round = 0; round < 2000; ++round) {
        QList<ToolbarPlacement> toolbars;
        for (int i = 0; i < 4; ++i)
            toolbars.append(
                { left(random), top(random), width(random), height(random), coin(random) != 0 });
        // The starting layout is captured before Arrange changes it, so a failure message shows
        // the input that caused it.
        const std::string start = Describe(toolbars);
        ToolbarArrangement::Arrange(toolbars, AreaWidth);

        int highest = std::numeric_limits<int>::max();
        for (qsizetype i = 0; i < toolbars.size(); ++i) {
            const ToolbarPlacement &a = toolbars[i];
            if (!a.Shown)
                continue;
            highest = std::min(highest, a.Top);
            // A left edge is either exactly 0 or strictly inside the area; the right edge may run
            // past it.
            EXPECT_TRUE(a.Left == 0 || (a.Left > 0 && a.Left < AreaWidth)) << start;
            for (qsizetype j = i + 1; j < toolbars.size(); ++j) {
                if (toolbars[j].Shown) {
                    EXPECT_FALSE(Rect(a).intersects(Rect(toolbars[j])))
                        << start << "\n got " << Describe(toolbars);
                }
            }
        }
        // Highest stays at the int maximum only when no toolbar is shown, and then there is no top
        // row to check.
        if (highest != std::numeric_limits<int>::max()) {
            EXPECT_EQ(highest, 0) << start;
        }
        // A packed layout must be a fixed point: arranging it again changes nothing.
        QList<ToolbarPlacement> again = toolbars;
        ToolbarArrangement::Arrange(again, AreaWidth);
        EXPECT_EQ(again, toolbars) << start;
        // The loop stops at the first failing round so one fault doesn't flood the output with
        // 2000 reports.
        if (HasFailure())
            break;
    }
}
