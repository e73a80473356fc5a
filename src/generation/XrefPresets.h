#pragma once

#include <QStringList>

namespace tav {

struct XrefPart;
struct XrefStyle;

// The wording presets of a See or See also column: the see word with its capital or not and
// the punctuation around the reference (" see", ". See", " (see ...)" and so on).
class XrefPresets
{
public:
    static constexpr int WordingCount = 6;

    // The texts of the wording lists, in preset order: " see Reference" ... " (See Reference)",
    // or the same with "see also".
    static QStringList WordingNames(bool seeAlso);
    // Sets Text, Prefix and Suffix of part from the preset and remembers it in Style; false,
    // changing nothing, for a number outside 0 to 5.
    static bool ApplyWording(XrefPart &part, int wording, bool seeAlso);
    // Places both the See and the See also references of one column and gives both the
    // wording preset; false, changing nothing, for an unknown placement or preset.
    static bool Apply(XrefStyle &xref, int placement, int wording);
};

} // namespace tav
