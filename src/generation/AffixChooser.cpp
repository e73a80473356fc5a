/*
 * Picks the text written before and after each output line from the style of its level. Each level
 * style holds prefix and suffix slots with condition codes; the first slot whose condition holds
 * supplies the affix, and none gives an empty text. Prefix weighs the line against the one before
 * it and the writer's new-line flag. SuffixAfterLine needs only the line, while SuffixBeforeNext
 * waits for the following one. A "\nl" in an affix stands for a line break.
 */
#include "generation/AffixChooser.h"

#include "generation/FinalLine.h"
#include "generation/IndexStyle.h"

namespace tav {

namespace {

const QString NewLineMarker = QStringLiteral("\\nl");

} // namespace

AffixChooser::AffixChooser(const IndexStyle &style)
    : m_style(style)
{
}

const LevelStyle &AffixChooser::StyleOf(int level) const
{
    // Levels is indexed one above the level, which is clamped to 0..3: level 0 reads Levels[1], a
    // level of 5 reads Levels[4], and a negative level reads Levels[1].
    return m_style.Levels[size_t(qBound(0, level, 3) + 1)];
}

bool AffixChooser::PrefixConditionHolds(
    int condition, const FinalLine &line, const FinalLine &previous, bool newLineWritten)
{
    const int level = line.Level;
    const int prev = previous.Level;
    const int lowest = line.Lowest;
    switch (condition) {
    case PrefixAlways:
        return true;
    case PrefixStartLowerLevel:
        return prev < level;
    case PrefixStartHigherLevel:
        return level < prev;
    case PrefixStartHighestLevel:
        // True only on a return to the top level from a subheading: prev 2 and level 0 holds; prev
        // 0 and level 0 does not.
        return level == 0 && prev > 0;
    case PrefixStartLowestLevel:
        return level == lowest && prev < lowest;
    case PrefixParentLevelPrecedes:
        return level == prev + 1;
    case PrefixChildLevelPrecedes:
        return prev == level + 1;
    case PrefixSameLevelPrecedes:
        return prev == level;
    case PrefixCrLfPrecedes:
        return newLineWritten;
    case PrefixNoCrLfPrecedes:
        return !newLineWritten;
    case PrefixLevelChanged:
        return prev != level;
    case PrefixLowestLevel:
        return level == lowest;
    case PrefixHighestLevel:
        return level == 0;
    case PrefixNotLowestLevel:
        return level != lowest;
    case PrefixNotHighestLevel:
        return level != 0;
    case PrefixIsCrossReference:
        return line.IsXref;
    case PrefixIsNotCrossReference:
        return !line.IsXref;
    default:
        // An unknown condition code never matches, so its slot is passed over.
        return false;
    }
}

bool AffixChooser::LocatorTestHolds(int test, const FinalLine &previous)
{
    // These tests look at the preceding line, not at the line being prefixed.
    switch (test) {
    case LocatorYes:
        return previous.HasLocators;
    case LocatorNo:
        return !previous.HasLocators;
    case LocatorXRef:
        return previous.IsXref;
    case LocatorOrXRef:
        return previous.HasLocators || previous.IsXref;
    default:
        // Any other test code puts no restriction on the slot.
        return true;
    }
}

QString AffixChooser::Prefix(
    const FinalLine &line, const FinalLine &previous, bool newLineWritten) const
{
    const LevelStyle &style = StyleOf(line.Level);
    for (int slot = 0; slot < LevelStyle::PrefixSlots; ++slot) {
        // The slot needs both its condition and its locator test to hold; the slots are tried in
        // order.
        if (PrefixConditionHolds(style.PrefixCond[size_t(slot)], line, previous, newLineWritten)
            && LocatorTestHolds(style.PrefixLocator[size_t(slot)], previous))
            return style.Prefix[size_t(slot)];
    }
    return {};
}

QString AffixChooser::SuffixAfterLine(const FinalLine &line) const
{
    const LevelStyle &style = StyleOf(line.Level);
    for (int slot = 0; slot < LevelStyle::SuffixSlots; ++slot) {
        const int condition = style.SuffixCond[size_t(slot)];
        // Only these three conditions apply right after a line; SuffixBeforeNext handles the
        // others and ignores these three.
        if (condition == SuffixAlways || (condition == SuffixLocatorExists && line.HasLocators)
            || (condition == SuffixNoLocatorExists && !line.HasLocators))
            return style.Suffix[size_t(slot)];
    }
    return {};
}

QString AffixChooser::SuffixBeforeNext(const FinalLine &previous, const FinalLine &next) const
{
    const LevelStyle &style = StyleOf(previous.Level);
    const bool lowerFollows = previous.Level < next.Level;
    const bool sameFollows = previous.Level == next.Level;
    const bool referenced = previous.HasLocators || previous.IsXref;
    for (int slot = 0; slot < LevelStyle::SuffixSlots; ++slot) {
        bool holds = false;
        switch (style.SuffixCond[size_t(slot)]) {
        case SuffixLowerLevelFollows:
            holds = lowerFollows;
            break;
        case SuffixLocatorOrXrefLowerLevelFollows:
            holds = lowerFollows && referenced;
            break;
        case SuffixNoLocatorOrXrefLowerLevelFollows:
            holds = lowerFollows && !referenced;
            break;
        case SuffixSameLevelFollows:
            holds = sameFollows;
            break;
        case SuffixCrossReferenceFollows:
            holds = sameFollows && next.IsXref;
            break;
        default:
            break;
        }
        if (holds)
            return style.Suffix[size_t(slot)];
    }
    return {};
}

QString AffixChooser::ConvertNewLines(
    const QString &affix, const QString &lineBreak, bool &newLineWritten)
{
    // Without a marker, the affix comes back unchanged and the flag is left as it was, so a flag
    // set earlier stays set.
    if (!affix.contains(NewLineMarker))
        return affix;
    newLineWritten = true;
    QString converted = affix;
    return converted.replace(NewLineMarker, lineBreak);
}

QString AffixChooser::WithoutFirstNewLine(const QString &affix)
{
    QString shortened = affix;
    const qsizetype marker = shortened.indexOf(NewLineMarker);
    // Only the first marker is removed; an affix with two markers keeps one line break.
    if (marker >= 0)
        shortened.remove(marker, NewLineMarker.size());
    return shortened;
}

} // namespace tav
