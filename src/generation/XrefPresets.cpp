/*
 * Builds the wording presets of See and See also cross-references from a six-row table of
 * punctuation and capitalisation. WordingNames renders each row as list text. ApplyWording writes
 * one row into an XrefPart. Apply also sets the placement, on both parts of a column's XrefStyle.
 */
#include "generation/XrefPresets.h"

#include "generation/XrefStyle.h"

#include <array>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

struct Wording
{
    QStringView prefix;
    QStringView suffix;
    bool capital;
};

// The row index is the preset number kept in XrefPart::Style; rows come in pairs with the same
// punctuation, lowercase then capital, so preset 4 gives " (see Reference)" and 5 gives " (See
// Reference)".
constexpr std::array<Wording, XrefPresets::WordingCount> Wordings { {
    { u" ", u"", false },
    { u" ", u"", true },
    { u". ", u"", false },
    { u". ", u"", true },
    { u" (", u")", false },
    { u" (", u")", true },
} };

// The trailing space separates the see word from the references; capital with seeAlso gives "See
// also ".
QString SeeWord(bool capital, bool seeAlso)
{
    return (capital ? u"See"_s : u"see"_s) + (seeAlso ? u" also "_s : u" "_s);
}

bool IsWording(int wording)
{
    return wording >= 0 && wording < XrefPresets::WordingCount;
}

} // namespace

QStringList XrefPresets::WordingNames(bool seeAlso)
{
    QStringList names;
    for (const Wording &w : Wordings)
        names << w.prefix.toString() + SeeWord(w.capital, seeAlso) + u"Reference"_s
                + w.suffix.toString();
    return names;
}

bool XrefPresets::ApplyWording(XrefPart &part, int wording, bool seeAlso)
{
    // Checked before any write, so an out-of-range number leaves part, including its Style, as it
    // was.
    if (!IsWording(wording))
        return false;
    const Wording &w = Wordings[size_t(wording)];
    part.Style = wording;
    part.Text = SeeWord(w.capital, seeAlso);
    part.Prefix = w.prefix.toString();
    part.Suffix = w.suffix.toString();
    return true;
}

// Both numbers are validated before anything is written, so a bad placement leaves xref untouched;
// the two ApplyWording calls can then not fail, and their results are ignored.
bool XrefPresets::Apply(XrefStyle &xref, int placement, int wording)
{
    if (placement < XrefFirst || placement > XrefBottom || !IsWording(wording))
        return false;
    xref.See.Placement = placement;
    xref.SeeAlso.Placement = placement;
    ApplyWording(xref.See, wording, false);
    ApplyWording(xref.SeeAlso, wording, true);
    return true;
}

} // namespace tav
