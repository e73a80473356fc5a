/*
 * Tests the RTF index-entry fields built for an entry: how the page text picks the \rxe, \txe,
 * \bxe and \ixe switches, how sort text follows each heading, and how ForRecord converts a
 * record's codes to RTF before DragText wraps fields as hidden text.
 */
#include "exchange/EmbeddedIndexEntry.h"

#include "exchange/TestText.h"
#include "generation/FormattingConverter.h"
#include "text/Sorting.h"

#include <gtest/gtest.h>

using namespace tav;
using tav::test::Q;

namespace {

// Sort text is off and the third subheading empty, so only the page chooses the switches.
QString Entry(const char *main, const char *sub1, const char *sub2, const char *page)
{
    return EmbeddedIndexEntry::Field({ Q(main), Q(sub1), Q(sub2), QString(), Q(page) },
        { Q("m"), Q("s1"), Q("s2"), Q("s3") }, false);
}

} // namespace

TEST(EmbeddedIndexEntry, PagesChooseTheFieldsSwitches)
{
    // A page range becomes a \rxe switch naming a bookmark, here TAV0001.
    EXPECT_EQ(Entry("cats", "diet", "", "12-15"), Q("{\\xe cats\\:diet{\\rxe {TAV0001}}}"));
    EXPECT_EQ(Entry("cats", "", "", "see felines"), Q("{\\xe cats{\\txe {\\i See }{felines}}}"));
    EXPECT_EQ(Entry("cats", "", "", "See Also felines"),
        Q("{\\xe cats{\\txe {\\i See also }{felines}}}"));
    // Bold and italic codes around the page turn into \bxe and \ixe, and the number itself is
    // dropped.
    EXPECT_EQ(Entry("cats", "", "", "\\b1 \\i1 12\\i0 \\b0 "), Q("{\\xe cats\\bxe \\ixe }"));
    // An empty first subheading ends the chain, so "diet" after it is left out.
    EXPECT_EQ(Entry("cats", "", "diet", "12"), Q("{\\xe cats}"));
}

TEST(EmbeddedIndexEntry, SortInformationFollowsEachHeading)
{
    EXPECT_EQ(EmbeddedIndexEntry::Field({ Q("cats"), Q("diet"), QString(), QString(), Q("12") },
                  { Q("m"), Q("s1"), Q("s2"), Q("s3") }, true),
        Q("{\\xe cats;m\\:diet;s1}"));
}

TEST(EmbeddedIndexEntry, RecordsAreConvertedToRtfAndDraggedAsHiddenText)
{
    Sorting sorting;
    const FormattingConverter converter(FormattingConverter::Target::Rtf, OutputCodes(), false);
    // The hidden /z1.../z0 text is dropped from the printed heading, but its sort text comes from
    // the heading as stored.
    const QString entry = EmbeddedIndexEntry::ForRecord(
        { Q("/b1Cats/b0/z1 hidden/z0"), Q("diet"), QString(), QString(), Q("/i112/i0") }, sorting,
        converter, true);
    EXPECT_EQ(entry,
        Q("{\\xe \\b1 Cats\\b0 ;") + sorting.SortHeadingField(Q("/b1Cats/b0/z1 hidden/z0"), 0)
            + Q("\\:diet;") + sorting.SortHeadingField(Q("diet"), 1) + Q("\\ixe }"));
    EXPECT_EQ(EmbeddedIndexEntry::DragText({ Q("{\\xe a}"), Q("{\\xe b}") }),
        Q("{\\rtf {\\v {\\xe a}{\\xe b}}}"));
}
