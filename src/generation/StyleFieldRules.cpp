/*
 * Enforces the dependencies between Index Options fields by editing an IndexStyle in place. It
 * derives all heading indents from one step, copies one level's font settings to every heading
 * level, and forces locator switches that depend on others. It also reduces each input separator
 * to one character.
 */
#include "generation/StyleFieldRules.h"

#include "generation/IndexStyle.h"

namespace tav {

using namespace Qt::Literals::StringLiterals;

void StyleFieldRules::ApplyIncrementalIndents(IndexStyle &style)
{
    if (style.FixedIndents)
        return;
    // The step is Sub1's indent. With a step of 0.16, Main gets indent 0 and turnover 0.08, and
    // Sub3 gets 0.48 and 0.56. With AltIndentStyle on, Main's turnover becomes 0.24.
    const float step = style.Levels[2].Indent;
    // Levels 1 to 4 are Main to Sub3; Main starts at the margin.
    for (int level = 1; level <= IndexStyle::HeadingLevels; ++level)
        style.Levels[size_t(level)].Indent = step * float(level - 1);
    const float turnoverStart = style.AltIndentStyle ? 1.5f : 0.5f;
    for (int level = 1; level <= IndexStyle::HeadingLevels; ++level)
        style.Levels[size_t(level)].Turnover = step * (float(level - 1) + turnoverStart);
}

void StyleFieldRules::ApplyFontToHeadings(IndexStyle &style, int level)
{
    // at throws std::out_of_range for a level outside Levels. A heading level used as the source
    // simply receives its own values.
    const LevelStyle source = style.Levels.at(size_t(level));
    for (int heading = 1; heading <= IndexStyle::HeadingLevels; ++heading) {
        LevelStyle &target = style.Levels[size_t(heading)];
        target.Font = source.Font;
        target.FontSize = source.FontSize;
        target.SpaceBefore = source.SpaceBefore;
        target.SpaceAfter = source.SpaceAfter;
    }
}

void StyleFieldRules::ApplyLocatorRules(IndexStyle &style)
{
    if (style.CombinePages)
        style.IgnoreDuplicatePageRefs = true;
    if (!style.SortByPage)
        style.CombineLocators = false;
}

StyleFieldRules::SeparatorCheck StyleFieldRules::CheckInputSeparator(
    const QString &typed, InputSeparator which)
{
    // Non-empty text keeps only its first UTF-16 unit and gives no notice, so "::" becomes ":".
    if (!typed.isEmpty())
        return { typed.left(1), QString() };
    if (which == InputSeparator::Volume)
        return { u":"_s,
            u"The Input Volume Separator MUST be a single character. It cannot be empty. A "
            "colon (:) is recommended."_s };
    return { u"."_s,
        u"The Input Chapter Separator MUST be a single character. It cannot be empty. A period "
        "(.) is recommended."_s };
}

} // namespace tav
