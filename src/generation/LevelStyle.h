#pragma once

#include <QString>

#include <array>

namespace tav {

// When a prefix of a heading line applies (the stored value is the number).
enum PrefixCondition : int {
    PrefixNever = 0,
    PrefixAlways = 1,
    PrefixStartLowerLevel = 2,
    PrefixStartHigherLevel = 3,
    PrefixStartHighestLevel = 4,
    PrefixStartLowestLevel = 5,
    PrefixParentLevelPrecedes = 6,
    PrefixChildLevelPrecedes = 7,
    PrefixSameLevelPrecedes = 8,
    PrefixCrLfPrecedes = 9,
    PrefixNoCrLfPrecedes = 10,
    PrefixLevelChanged = 11,
    PrefixLowestLevel = 12,
    PrefixHighestLevel = 13,
    PrefixNotLowestLevel = 14,
    PrefixNotHighestLevel = 15,
    PrefixIsCrossReference = 16,
    PrefixIsNotCrossReference = 17,
};

// The additional test of a prefix on the preceding line ("Locator precedes?").
enum LocatorTest : int {
    LocatorDontCare = 0,
    LocatorYes = 1,
    LocatorNo = 2,
    LocatorXRef = 3,
    LocatorOrXRef = 4,
};

// When a suffix of a heading line applies.
enum SuffixCondition : int {
    SuffixNever = 0,
    SuffixAlways = 1,
    SuffixLocatorExists = 2,
    SuffixNoLocatorExists = 3,
    SuffixLowerLevelFollows = 4,
    SuffixLocatorOrXrefLowerLevelFollows = 5,
    SuffixNoLocatorOrXrefLowerLevelFollows = 6,
    SuffixSameLevelFollows = 7,
    SuffixCrossReferenceFollows = 8,
};

// The look of one level of the generated index: entry 0 is the alphabet separator, entries
// 1 to 4 are Main to Sub3. The separator uses only the paragraph and character fields, never
// the prefixes and suffixes. Lengths are inches, sizes points.
struct LevelStyle
{
    static constexpr int PrefixSlots = 4;
    static constexpr int SuffixSlots = 2;

    QString StyleName;
    QString Font;
    float FontSize = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool AllCaps = false;
    bool InitCaps = false;
    float SpaceBefore = 0;
    float SpaceAfter = 0;
    float Indent = 0;
    float Turnover = 0;

    // Candidate texts around a line of this level (slot 1 is index 0); they may hold the
    // new-line marker "\nl".
    std::array<QString, PrefixSlots> Prefix;
    std::array<int, PrefixSlots> PrefixCond {}; // PrefixCondition
    std::array<int, PrefixSlots> PrefixLocator {}; // LocatorTest
    std::array<QString, SuffixSlots> Suffix;
    std::array<int, SuffixSlots> SuffixCond {}; // SuffixCondition

    bool operator==(const LevelStyle &) const = default;
};

} // namespace tav
