#pragma once

#include <QString>

namespace tav {

struct IndexStyle;

// The rules the Index Options dialog keeps between its fields, written once here so that
// they hold wherever a style is edited: indents that follow a step, fonts copied to every
// heading level, switches that depend on others, and the two input separators that must be
// one character each.
class StyleFieldRules
{
public:
    // With FixedIndents off the Sub1 indent is the step a: Main 0, Sub2 2a, Sub3 3a, and every
    // turnover half a step past its own indent (or, with AltIndentStyle, past the next
    // level's indent). With FixedIndents on nothing changes.
    static void ApplyIncrementalIndents(IndexStyle &style);
    // "Apply to all": the font, size, space before and space after of level go to Main,
    // Sub1, Sub2 and Sub3.
    static void ApplyFontToHeadings(IndexStyle &style, int level);
    // Combining pages needs duplicates ignored; combining locators and choosing the level
    // ordered by page only mean something while headings are sorted by page.
    static void ApplyLocatorRules(IndexStyle &style);

    enum class InputSeparator { Volume, Chapter };
    struct SeparatorCheck
    {
        QString value; // what the field holds afterwards
        QString notice; // shown (title "Notice") when the field was refilled; else empty
    };
    // An input separator is exactly one character; an empty field gets the recommended one
    // back with the notice, a longer one keeps its first character.
    static SeparatorCheck CheckInputSeparator(const QString &typed, InputSeparator which);
};

} // namespace tav
