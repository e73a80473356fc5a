/*
 * Supplies the fixed display texts of the style dialogs' choice lists. Each function builds a new
 * QStringList on every call. Since position i stands for value i, the order of a list carries
 * meaning: a stored number selects the text at that position. Texts can be appended, but
 * reordering or removing them changes what existing stored styles mean.
 */
#include "generation/StyleChoiceTexts.h"

namespace tav {

using namespace Qt::Literals::StringLiterals;

QStringList StyleChoiceTexts::SortMethods()
{
    return { u"ASCII"_s, u"Letter By Letter (ISO)"_s, u"Word By Word (ISO)"_s,
        u"Letter By Letter (CMS)"_s, u"Word By Word (CMS)"_s };
}

QStringList StyleChoiceTexts::HeadingLevels()
{
    // Only Main to Sub3 appear here, so position 0 is Main. The separator level, which IndexStyle
    // counts as level 0, has no entry.
    return { u"Main"_s, u"Sub1"_s, u"Sub2"_s, u"Sub3"_s };
}

QStringList StyleChoiceTexts::PrefixConditions()
{
    return { u"Never"_s, u"Always"_s, u"Start lower level"_s, u"Start higher level"_s,
        u"Start highest level"_s, u"Start lowest level"_s, u"Parent level precedes"_s,
        u"Child level precedes"_s, u"Same level precedes"_s, u"A CRLF precedes"_s,
        u"No CRLF precedes"_s, u"Level Changed"_s, u"Lowest level"_s, u"Highest level"_s,
        u"Not lowest level"_s, u"Not highest level"_s, u"Is cross-reference"_s,
        u"Is not cross-reference"_s };
}

QStringList StyleChoiceTexts::LocatorTests()
{
    return { u"Don't Care"_s, u"Yes"_s, u"No"_s, u"XRef"_s, u"Loc or XRef"_s };
}

QStringList StyleChoiceTexts::SuffixConditions()
{
    return { u"Never"_s, u"Always"_s, u"Locator exists"_s, u"No locator exists"_s,
        u"Lower level follows"_s, u"Has Locator or Xref, lower level follows"_s,
        u"No locator or Xref, lower level follows"_s, u"Same level follows"_s,
        u"Cross-reference follows"_s };
}

QStringList StyleChoiceTexts::XrefPlacements()
{
    return { u"First"_s, u"Last"_s, u"Top"_s, u"Bottom"_s };
}

QStringList StyleChoiceTexts::XrefEmphases()
{
    return { u"Italics"_s, u"Underline"_s, u"Bold"_s, u"None"_s };
}

QStringList StyleChoiceTexts::OrphanMerges()
{
    return { u"Don't"_s, u"First"_s, u"Last"_s };
}

QStringList StyleChoiceTexts::BandAlignments()
{
    return { u"Centered"_s, u"Outside Edge"_s };
}

QStringList StyleChoiceTexts::BandBorders()
{
    return { u"None"_s, u"Thin"_s, u"Thick"_s };
}

QStringList StyleChoiceTexts::NumberAlignments()
{
    // Four entries, which matches the Page Numbering "alignment" key's range of 0 to 3.
    return { u"Centered in header"_s, u"Outside edge of header"_s, u"Centered in footer"_s,
        u"Outside edge of footer"_s };
}

QStringList StyleChoiceTexts::NumberStyles()
{
    // Two entries, which matches the Page Numbering "style" key's range of 0 to 1.
    return { u"1, 2, 3"_s, u"i, ii, iii"_s };
}

QStringList StyleChoiceTexts::RunStyles()
{
    // Five entries, which matches the "Run Style" key's range of 0 to 4.
    return { u"Simple"_s, u"Aggressive"_s, u"Aggressive 2"_s, u"Chicago"_s, u"Chicago 2"_s };
}

QStringList StyleChoiceTexts::RunSeparators()
{
    // These are only offered texts. The "Run Separator" key stores text rather than a number, and
    // its default is "En dash", so a picked suggestion is kept as its text.
    return { u"Dash"_s, u"En dash"_s, u"To"_s };
}

QStringList StyleChoiceTexts::NewLines()
{
    return { u"CRLF"_s, u"LF"_s, u"CR"_s, u"<None>"_s };
}

} // namespace tav
