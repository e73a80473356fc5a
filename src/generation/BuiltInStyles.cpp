#include "generation/BuiltInStyles.h"

#include "generation/IndexStyle.h"
#include "generation/ListTexts.h"
#include "generation/StyleVariants.h"
#include "generation/XrefPresets.h"

#include <array>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

struct PrefixEntry
{
    QStringView text;
    int condition; // PrefixCondition
    int locatorTest; // LocatorTest
};

using PrefixSet = std::array<PrefixEntry, LevelStyle::PrefixSlots>;

constexpr PrefixSet NoPrefix {};
constexpr PrefixSet StartsNewLine { { { u"\\nl", PrefixAlways, LocatorDontCare } } };
// A run-on level continues its parent's line after ": " when the parent line has no
// locators and after "; " when it has; its siblings follow after "; ".
constexpr PrefixSet RunsOn { {
    { u": ", PrefixStartLowerLevel, LocatorNo },
    { u"; ", PrefixStartLowerLevel, LocatorYes },
    { u"; ", PrefixSameLevelPrecedes, LocatorDontCare },
} };
// Under "Run-on lowest subheading" a subheading runs on only when it is the deepest level.
constexpr PrefixSet RunsOnWhenLowest { {
    { u"\\nl", PrefixNotLowestLevel, LocatorDontCare },
    { u": ", PrefixStartLowerLevel, LocatorNo },
    { u"; ", PrefixStartLowerLevel, LocatorYes },
    { u"; ", PrefixSameLevelPrecedes, LocatorDontCare },
} };
// Cross-references placed after the subheadings come as a line of this level; they bring
// their own punctuation, so they must not get the ": " or "; " of a run-on subheading.
constexpr PrefixSet RunsOnAfterCrossReferences { {
    { u"", PrefixIsCrossReference, LocatorDontCare },
    { u": ", PrefixStartLowerLevel, LocatorNo },
    { u"; ", PrefixStartLowerLevel, LocatorYes },
    { u"; ", PrefixSameLevelPrecedes, LocatorDontCare },
} };

constexpr int BuiltInTables = StyleRunOnLowestSubheading + 1;

// Main, Sub1, Sub2 and Sub3 of each built-in layout.
constexpr std::array<std::array<const PrefixSet *, IndexStyle::HeadingLevels>, BuiltInTables>
    Tables { {
        { &StartsNewLine, &StartsNewLine, &StartsNewLine, &StartsNewLine },
        { &StartsNewLine, &RunsOn, &NoPrefix, &NoPrefix },
        { &StartsNewLine, &StartsNewLine, &RunsOn, &NoPrefix },
        { &StartsNewLine, &StartsNewLine, &StartsNewLine, &RunsOn },
        { &StartsNewLine, &RunsOnWhenLowest, &RunsOnWhenLowest, &RunsOnWhenLowest },
    } };

void SetPrefixes(LevelStyle &level, const PrefixSet &prefixes)
{
    for (size_t slot = 0; slot < prefixes.size(); ++slot) {
        level.Prefix[slot] = prefixes[slot].text.toString();
        level.PrefixCond[slot] = prefixes[slot].condition;
        level.PrefixLocator[slot] = prefixes[slot].locatorTest;
    }
}

bool IsRunOnLayout(int builtInStyle)
{
    return builtInStyle >= StyleRunOnFirstSubheading && builtInStyle <= StyleRunOnThirdSubheading;
}

// The level entry that runs on under the run-on first, second or third layout.
int RunOnLevel(int builtInStyle)
{
    return builtInStyle + 1;
}

bool OffersVariant(int builtInStyle, int variant)
{
    return variant >= 0 && variant <= StyleVariants::For(builtInStyle).size();
}

} // namespace

QStringList BuiltInStyles::Names()
{
    return { u"Indented"_s, u"Run-on first subheading"_s, u"Run-on second subheading"_s,
        u"Run-on third subheading"_s, u"Run-on lowest subheading"_s, u"<User Defined>"_s };
}

int BuiltInStyles::Find(const QString &name)
{
    return ListTexts::IndexOf(Names(), name);
}

bool BuiltInStyles::ApplyTable(int builtInStyle, IndexStyle &style)
{
    if (builtInStyle < StyleIndented || builtInStyle >= BuiltInTables)
        return false;
    const auto &table = Tables[size_t(builtInStyle)];
    for (size_t i = 0; i < table.size(); ++i) {
        LevelStyle &level = style.Levels[i + 1];
        SetPrefixes(level, *table[i]);
        level.Suffix.fill(QString());
        level.SuffixCond.fill(SuffixNever);
    }
    return true;
}

bool BuiltInStyles::Apply(IndexStyle &style, int builtInStyle, int variant)
{
    if (builtInStyle < StyleIndented || builtInStyle > StyleUserDefined
        || !OffersVariant(builtInStyle, variant))
        return false;
    ApplyTable(builtInStyle, style);
    if (IsRunOnLayout(builtInStyle))
        style.SubheadingLevels = builtInStyle;
    else if (builtInStyle == StyleRunOnLowestSubheading)
        style.SubheadingLevels = IndexStyle::HeadingLevels - 1;
    style.StyleChoice = builtInStyle;
    return ApplyVariant(style, variant);
}

bool BuiltInStyles::ApplyVariant(IndexStyle &style, int variant)
{
    const int builtInStyle = style.StyleChoice;
    if (!OffersVariant(builtInStyle, variant))
        return false;
    style.StyleVariant = variant;
    if (variant == 0)
        return true;
    const StyleVariants::Variant chosen = StyleVariants::For(builtInStyle)[variant - 1];
    XrefPresets::Apply(style.Xrefs[0], chosen.MainPlacement, chosen.Wording);
    XrefPresets::Apply(style.Xrefs[1], chosen.SubPlacement, chosen.Wording);
    // A variant chosen after another must not keep the prefixes that one changed.
    if (IsRunOnLayout(builtInStyle))
        ApplyTable(builtInStyle, style);
    if (chosen.CrossReferenceAwareRunOn)
        SetPrefixes(style.Levels[size_t(RunOnLevel(builtInStyle))], RunsOnAfterCrossReferences);
    return true;
}

bool BuiltInStyles::LocksSubheadingLevels(int builtInStyle)
{
    return IsRunOnLayout(builtInStyle);
}

} // namespace tav
