// The rules the style dialogs keep between their fields, checked without a window: indents
// that follow a step, the switches that depend on others, the input separators, the code
// fields' spelled-out characters, the page formats, and saving and deleting user styles
// with the questions the user answers.

#include "generation/CodeFieldText.h"
#include "generation/IndexStyle.h"
#include "generation/PageFormats.h"
#include "generation/SavedStyleCommands.h"
#include "generation/StyleFieldRules.h"
#include "generation/UserStyles.h"
#include "storage/Configuration.h"
#include "support/RecordingInteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// Gathering heading levels 1 to 4 into arrays lets one table row compare all four at once.
std::array<float, 4> Indents(const IndexStyle &style)
{
    return { style.Levels[1].Indent, style.Levels[2].Indent, style.Levels[3].Indent,
        style.Levels[4].Indent };
}

std::array<float, 4> Turnovers(const IndexStyle &style)
{
    return { style.Levels[1].Turnover, style.Levels[2].Turnover, style.Levels[3].Turnover,
        style.Levels[4].Turnover };
}

// Without fixed indents, level 1 is set to 0 and each later level adds Sub1's 0.2 step, giving 0,
// 0.2, 0.4 and 0.6. Turnovers sit 0.1 past each indent in the standard layout and 0.3 past it in
// the alternative one.
TEST(StyleFieldRulesTest, IncrementalIndentsFollowTheSub1Step)
{
    struct Case
    {
        bool fixed;
        bool alternative;
        std::array<float, 4> indents;
        std::array<float, 4> turnovers;
    };
    const Case cases[] {
        { false, false, { 0, 0.2f, 0.4f, 0.6f }, { 0.1f, 0.3f, 0.5f, 0.7f } },
        { false, true, { 0, 0.2f, 0.4f, 0.6f }, { 0.3f, 0.5f, 0.7f, 0.9f } },
        // Fixed indents are the user's own.
        { true, false, { 0.5f, 0.2f, 0.1f, 0 }, { 0.5f, 0.3f, 0.2f, 0.1f } },
    };
    for (const Case &c : cases) {
        IndexStyle style;
        style.FixedIndents = c.fixed;
        style.AltIndentStyle = c.alternative;
        for (size_t level = 1; level <= 4; ++level) {
            // Sub1 (level 2) gets a 0.2 indent, which is the step the non-fixed cases expect.
            style.Levels[level].Indent = std::array { 0.5f, 0.2f, 0.1f, 0.0f }[level - 1];
            style.Levels[level].Turnover = std::array { 0.5f, 0.3f, 0.2f, 0.1f }[level - 1];
        }
        StyleFieldRules::ApplyIncrementalIndents(style);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(Indents(style)[i], c.indents[i]) << c.fixed << c.alternative << i;
            EXPECT_FLOAT_EQ(Turnovers(style)[i], c.turnovers[i]) << c.fixed << c.alternative << i;
        }
    }
}

// ApplyFontToHeadings copies the font, size and spacing from level 0 to levels 1 to 4, but leaves
// their bold setting and indents as they were.
TEST(StyleFieldRulesTest, ApplyToAllCopiesFontAndSpacingButNotTheRest)
{
    IndexStyle style;
    style.Levels[0].Font = u"Arial"_s;
    style.Levels[0].FontSize = 14;
    style.Levels[0].SpaceBefore = 0.1f;
    style.Levels[0].SpaceAfter = 0.05f;
    style.Levels[0].Bold = true;
    const IndexStyle before = style;
    StyleFieldRules::ApplyFontToHeadings(style, 0);
    for (size_t level = 1; level <= 4; ++level) {
        EXPECT_EQ(style.Levels[level].Font, u"Arial"_s);
        EXPECT_FLOAT_EQ(style.Levels[level].FontSize, 14);
        EXPECT_FLOAT_EQ(style.Levels[level].SpaceBefore, 0.1f);
        EXPECT_FLOAT_EQ(style.Levels[level].SpaceAfter, 0.05f);
        EXPECT_EQ(style.Levels[level].Bold, before.Levels[level].Bold);
        EXPECT_FLOAT_EQ(style.Levels[level].Indent, before.Levels[level].Indent);
    }
}

// Combining pages forces duplicate page references to be ignored. CombineLocators is cleared while
// SortByPage is off, and it stays on once SortByPage is on.
TEST(StyleFieldRulesTest, DependentSwitchesFollowTheirMasters)
{
    IndexStyle style;
    style.CombinePages = true;
    style.IgnoreDuplicatePageRefs = false;
    style.SortByPage = false;
    style.CombineLocators = true;
    StyleFieldRules::ApplyLocatorRules(style);
    EXPECT_TRUE(style.IgnoreDuplicatePageRefs);
    EXPECT_FALSE(style.CombineLocators);

    style.SortByPage = true;
    style.CombineLocators = true;
    StyleFieldRules::ApplyLocatorRules(style);
    EXPECT_TRUE(style.CombineLocators);
}

// A longer entry is cut to its first character. An empty entry becomes ':' for volumes or '.' for
// chapters, together with a notice. A single character passes with no notice.
TEST(StyleFieldRulesTest, InputSeparatorsAreOneCharacter)
{
    using Rules = StyleFieldRules;
    EXPECT_EQ(Rules::CheckInputSeparator(u"-"_s, Rules::InputSeparator::Volume).value, u"-"_s);
    EXPECT_TRUE(Rules::CheckInputSeparator(u"-"_s, Rules::InputSeparator::Volume).notice.isEmpty());
    EXPECT_EQ(Rules::CheckInputSeparator(u"ab"_s, Rules::InputSeparator::Chapter).value, u"a"_s);
    const Rules::SeparatorCheck volume
        = Rules::CheckInputSeparator(QString(), Rules::InputSeparator::Volume);
    EXPECT_EQ(volume.value, u":"_s);
    EXPECT_EQ(volume.notice,
        u"The Input Volume Separator MUST be a single character. It cannot be empty. A colon (:) "
        "is recommended."_s);
    const Rules::SeparatorCheck chapter
        = Rules::CheckInputSeparator(QString(), Rules::InputSeparator::Chapter);
    EXPECT_EQ(chapter.value, u"."_s);
    EXPECT_EQ(chapter.notice,
        u"The Input Chapter Separator MUST be a single character. It cannot be empty. A period "
        "(.) is recommended."_s);
}

// Shown writes tab, CR, LF and é as "~" plus three decimal digits of the character code, so tab
// becomes ~009 and é becomes ~233. It doubles a literal tilde, and Stored reverses both steps. An
// empty text stays empty.
TEST(CodeFieldTextTest, ControlAndHighCharactersAreSpelledOutAndReadBack)
{
    struct Case
    {
        QString stored;
        QString shown;
    };
    const Case cases[] {
        { u"<x1>"_s, u"<x1>"_s },
        { u"\t"_s, u"~009"_s },
        { u"a~b"_s, u"a~~b"_s },
        { u"\r\n"_s, u"~013~010"_s },
        { u"caf\u00e9 \u2013"_s, u"caf~233 \u2013"_s }, // beyond 999 stays itself
        { QString(), QString() },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CodeFieldText::Shown(c.stored), c.shown);
        EXPECT_EQ(CodeFieldText::Stored(c.shown), c.stored);
    }
    // A tilde that starts no code means the text was typed as it is meant.
    EXPECT_EQ(CodeFieldText::Stored(u"~12 and ~009"_s), u"~12 and ~009"_s);
    EXPECT_EQ(CodeFieldText::Stored(u"end~"_s), u"end~"_s);
}

// Format 3 sets an 8.27 by 11.69 page. Only after switching to Custom does editing the size change
// the stored custom size, so returning to Custom after format 1 (height 14) restores 6 by 9. Index
// 5 is rejected because there are five formats.
TEST(PageFormatsTest, FormatsSetTheSizeAndCustomKeepsTheEditedOne)
{
    IndexStyle style;
    ASSERT_TRUE(PageFormats::Apply(style, 3));
    EXPECT_FLOAT_EQ(style.PageWidth, 8.27f);
    EXPECT_FLOAT_EQ(style.PageHeight, 11.69f);
    PageFormats::SizeEdited(style); // not "(custom)": the custom size stays
    EXPECT_FLOAT_EQ(style.CustomWidth, 8.5f);

    ASSERT_TRUE(PageFormats::Apply(style, PageFormats::Custom));
    style.PageWidth = 6;
    style.PageHeight = 9;
    PageFormats::SizeEdited(style);
    ASSERT_TRUE(PageFormats::Apply(style, 1));
    EXPECT_FLOAT_EQ(style.PageHeight, 14);
    ASSERT_TRUE(PageFormats::Apply(style, PageFormats::Custom));
    EXPECT_FLOAT_EQ(style.PageWidth, 6);
    EXPECT_FLOAT_EQ(style.PageHeight, 9);
    EXPECT_FALSE(PageFormats::Apply(style, 5));
    EXPECT_EQ(PageFormats::Names().size(), 5);
}

// Members are built in declaration order, and that order matters: m_styles needs m_store and the
// temporary directory, and m_commands needs m_styles and the recording m_ui.
class SavedStyleCommandsTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    Configuration m_store;
    UserStyles m_styles { m_store, m_dir.filePath(u"TAV Index Pro.ini"_s) };
    test::RecordingInteraction m_ui;
    SavedStyleCommands m_commands { m_styles, m_ui };
};

// Style names match without regard to case, so "JOURNAL" collides with "Journal" and loads as
// "journal", and only one name remains. A blank name is refused. Answering No shows both the
// overwrite question and the not-saved notice.
TEST_F(SavedStyleCommandsTest, ANameInUseIsOverwrittenOnlyWhenTheUserAgrees)
{
    IndexStyle first;
    first.SubheadingLevels = 2;
    ASSERT_TRUE(m_commands.SaveAs(u"Journal"_s, first));
    EXPECT_TRUE(m_ui.messages.isEmpty());
    EXPECT_FALSE(m_commands.SaveAs(u"  "_s, first)); // an empty answer cancels

    IndexStyle second;
    second.SubheadingLevels = 3;
    m_ui.scriptedAnswers = { Interaction::Answer::No };
    EXPECT_FALSE(m_commands.SaveAs(u"JOURNAL"_s, second));
    ASSERT_EQ(m_ui.messages.size(), 2);
    EXPECT_EQ(m_ui.messages[0].text,
        u"That name is already being used for an existing index format. Do you want to "
        "overwrite it?"_s);
    EXPECT_EQ(m_ui.messages[1].text, u"The index format has not been saved."_s);

    m_ui.scriptedAnswers = { Interaction::Answer::Yes };
    EXPECT_TRUE(m_commands.SaveAs(u"JOURNAL"_s, second));
    IndexStyle loaded;
    ASSERT_TRUE(m_styles.Load(u"journal"_s, loaded));
    EXPECT_EQ(loaded.SubheadingLevels, 3);
    EXPECT_EQ(m_styles.Names().size(), 1);
}

// The built-in "Indented" style is refused with a Notice. A user style is deleted only after a Yes
// answer. For a missing style, the not-located text is the second message, and value() returns an
// empty message rather than failing if it is absent.
TEST_F(SavedStyleCommandsTest, BuiltInStylesCannotBeDeletedAndUserStylesOnlyWhenConfirmed)
{
    EXPECT_FALSE(m_commands.Delete(u"Indented"_s));
    ASSERT_EQ(m_ui.messages.size(), 1);
    EXPECT_TRUE(m_ui.messages[0].text.startsWith(
        u"You may not delete any of the programs default index styles."_s));
    EXPECT_EQ(m_ui.messages[0].title, u"Notice"_s);

    ASSERT_TRUE(m_styles.Save(u"Journal"_s, IndexStyle()));
    m_ui.messages.clear();
    m_ui.scriptedAnswers = { Interaction::Answer::No };
    EXPECT_FALSE(m_commands.Delete(u"Journal"_s));
    EXPECT_EQ(m_ui.messages.value(0).text,
        u"Are you certain you wish to permanently delete the index Output Style: Journal?"_s);
    EXPECT_TRUE(m_styles.Contains(u"Journal"_s));

    m_ui.scriptedAnswers = { Interaction::Answer::Yes };
    EXPECT_TRUE(m_commands.Delete(u"Journal"_s));
    EXPECT_FALSE(m_styles.Contains(u"Journal"_s));

    m_ui.messages.clear();
    m_ui.scriptedAnswers = { Interaction::Answer::Yes };
    EXPECT_FALSE(m_commands.Delete(u"Missing"_s));
    EXPECT_EQ(m_ui.messages.value(1).text, u"The specified style could not be located."_s);
}

} // namespace

} // namespace tav
