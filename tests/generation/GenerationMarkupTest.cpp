/*
 * Runs whole generations through GenerationTestIndex and compares the HTML or RTF text they
 * produce. The tests cover escaping of record text, anchors and links for cross-references, RTF
 * paragraph codes per level, separators, and how translations reach RTF. Each test adds records
 * and calls Generate, which marks the test failed on a nonzero generator status but still returns
 * the text. The output is then matched whole, by its end, or piece by piece.
 */
#include "generation/GenerationTestIndex.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace tav;
using namespace tav::test;

namespace {

class GenerationMarkupTest : public ::testing::Test
{
protected:
    // Separators are switched off for every test; the separator test turns them back on.
    void SetUp() override { GenerationTestIndex::WithoutSeparators(index.style); }

    // Codes are reset before the preset number is set, so an RTF run starts from default output
    // codes with only the preset changed.
    void UseRtf(int preset = PresetRtfNoHeaders)
    {
        index.style.Codes = OutputCodes();
        index.style.Codes.PresetCode = preset;
    }

    QString Generate()
    {
        const QString output = index.Generate();
        // EXPECT rather than ASSERT, so a failed run still returns its text for the caller's
        // checks.
        EXPECT_EQ(index.generator.Status(), 0) << index.generator.StatusText().toStdString();
        return output;
    }

    GenerationTestIndex index;
};

// Every paragraph after the first is joined by this break, which also resets paragraph and
// character formatting before the next level's codes.
const QString ParagraphBreak = QStringLiteral("\\par \r\n\\pard\\plain ");

// The codes that start a paragraph of each level in the default style: its style number,
// font, alignment, spacing, indents and size.
const QString SeparatorCodes = QStringLiteral("\\s1\\f0\\ql\\sb0\\sa0\\li0\\fi0\\fs28 ");
const QString MainCodes = QStringLiteral("\\s2\\f1\\ql\\sb0\\sa0\\li115\\fi-116\\fs20 ");
const QString Sub1Codes = QStringLiteral("\\s3\\f2\\ql\\sb0\\sa0\\li345\\fi-116\\fs20 ");
// Main with the locators right-aligned after a dotted leader.
const QString MainRightAlignedCodes
    = QStringLiteral("\\s2\\f1\\ql\\sb0\\sa0\\li115\\fi-116\\fs20\\tldot\\tqr\\tx4751 ");

TEST_F(GenerationMarkupTest, HtmlEscapesRecordTextAndLinksReferencesToAnchors)
{
    GenerationTestIndex::UseHtmlPreset(index.style);
    index.Add({ { "fruit", "", "", "", "3" }, { "apple", "", "", "", "see fruit" },
        { "pear", "", "", "", "see also nowhere" }, { "Vitamin <A> & \"B\"", "", "", "", "5&6" } });
    // Records come out sorted. Only 'fruit' gets an anchor, because a 'see' reference names it;
    // 'nowhere' has no heading, so its reference stays plain text. Every <, >, & and quote in the
    // record text is escaped, locators included.
    EXPECT_EQ(Generate(),
        QStringLiteral("<html><body bgcolor=\"#FFFFFF\"><p>"
                       "apple. <em>see</em> <a href=\"#fruit\">fruit</a><br>\n"
                       "<a name=\"fruit\"></a>fruit, 3<br>\n"
                       "pear. <em>see also</em> nowhere<br>\n"
                       "Vitamin &lt;A&gt; &amp; &quot;B&quot;, 5&amp;6<br>"
                       "</p></body></html>"));
}

TEST_F(GenerationMarkupTest, HtmlMovesCommasInsideEscapedQuotes)
{
    GenerationTestIndex::UseHtmlPreset(index.style);
    index.generator.SetMoveCommasInsideQuotes(true);
    index.Add({ { "\"Hamlet\"", "", "", "", "3" } });
    // With commas moved inside quotes, the comma after the heading lands before the escaped
    // closing quote.
    EXPECT_TRUE(Generate().contains(QStringLiteral("&quot;Hamlet,&quot; 3<br>")));
}

TEST_F(GenerationMarkupTest, HtmlLinksAllLeadToOneAnchorEach)
{
    GenerationTestIndex::UseHtmlPreset(index.style);
    index.style.SubheadingLevels = 2;
    index.style.Codes.Endash = QStringLiteral("&ndash;");
    index.Add({ { "R&D <lab>", "", "", "", "4-7" }, { "science", "", "", "", "see R&D <lab>" },
        { "food", "fruit", "", "", "see also /i1Pear \"Bartlett\"/i0" },
        { "food", "fruit", "", "", "see also R&D <lab>" }, { "fruit", "", "", "", "2" },
        { "grape", "", "", "", "see fruit" }, { "orchard", "", "", "", "see also fruit" },
        { "/i1Pear \"Bartlett\"/i0", "", "", "", "9" } });
    const QString output = Generate();

    // Anchor names must be unique and every link must point at one of them. The five links are the
    // see and see-also references to headings that exist, and the three names show that anchor
    // text is escaped with the italic codes removed.
    QSet<QString> names;
    const QRegularExpression name(QStringLiteral("<a name=\"([^\"<>]*)\"></a>"));
    for (const QRegularExpressionMatch &match : name.globalMatch(output)) {
        EXPECT_FALSE(names.contains(match.captured(1))) << match.captured(1).toStdString();
        names.insert(match.captured(1));
    }
    const QRegularExpression link(QStringLiteral("<a href=\"#([^\"<>]*)\">"));
    int links = 0;
    for (const QRegularExpressionMatch &match : link.globalMatch(output)) {
        EXPECT_TRUE(names.contains(match.captured(1))) << match.captured(1).toStdString();
        ++links;
    }
    EXPECT_EQ(links, 5);
    EXPECT_EQ(names,
        (QSet<QString> { QStringLiteral("R&amp;D &lt;lab&gt;"), QStringLiteral("fruit"),
            QStringLiteral("Pear &quot;Bartlett&quot;") }));
    // The range dash is a user code and is written as it stands.
    EXPECT_TRUE(output.contains(QStringLiteral("R&amp;D &lt;lab&gt;, 4&ndash;7")));
}

TEST_F(GenerationMarkupTest, RtfLinesParagraphsAndSeparators)
{
    UseRtf();
    index.style.IncludeSeparators = true;
    index.style.SpaceBeforeSeparator = true;
    index.Add({ { "apple", "", "", "", "1" }, { "apple", "green", "", "", "2" },
        { "banana", "", "", "", "3-5" } });
    // A separator paragraph per letter, with an empty paragraph before each one but the first.
    const QStringList paragraphs { SeparatorCodes + u'A', MainCodes + QStringLiteral("apple, 1"),
        Sub1Codes + QStringLiteral("green, 2"), MainCodes, SeparatorCodes + u'B',
        MainCodes + QStringLiteral("banana, 3\\'965") };
    const QString expected
        = QStringLiteral("\\pard\\plain ") + paragraphs.join(ParagraphBreak) + u'}';
    const QString output = Generate();
    EXPECT_TRUE(output.endsWith(expected)) << output.toStdString();
    EXPECT_TRUE(output.startsWith(QStringLiteral("{\\rtf1\\ansi \\deff0")));
}

TEST_F(GenerationMarkupTest, RtfEscapesHeadingTextAndWrapsLevelAttributes)
{
    UseRtf();
    index.style.Levels[1].Bold = true;
    index.style.RightAlignPageRefs = true;
    index.Add({ { "}{\\", "", "", "", "3" }, { "/i1open", "", "", "", "4" } });
    // The record layer closes the open italic code when it stores the heading.
    EXPECT_TRUE(Generate().endsWith(MainRightAlignedCodes
        + QStringLiteral("\\b1 \\i1 open\\i0 \\b0 \\tab 4") + ParagraphBreak + MainRightAlignedCodes
        + QStringLiteral("\\b1 \\}\\{\\\\\\b0 \\tab 3}")));
}

TEST_F(GenerationMarkupTest, TranslationsReachRtfUnescapedOnlyWhenAsked)
{
    UseRtf();
    index.SetTranslations({ { QStringLiteral("Mac"), QStringLiteral("{\\i Mc}") } });
    index.Add({ { "Macbeth", "", "", "", "3" } });
    // Generate runs again on the same index: without TranslateForRTF the translation's braces and
    // backslash are escaped, and with it they pass through as RTF.
    EXPECT_TRUE(Generate().endsWith(QStringLiteral("\\{\\\\i Mc\\}beth, 3}")));
    index.style.TranslateForRTF = true;
    EXPECT_TRUE(Generate().endsWith(QStringLiteral("{\\i Mc}beth, 3}")));
    // A translation that opens a group and never closes it cannot break the document.
    index.SetTranslations({ { QStringLiteral("Mac"), QStringLiteral("{\\i Mc") } });
    EXPECT_TRUE(GenerationTestIndex::GroupsBalance(Generate()));
}

} // namespace
