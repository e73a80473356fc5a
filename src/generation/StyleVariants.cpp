/*
 * Supplies the cross-reference variant lists that follow "<Default>" for each built-in layout. For
 * picks one of three fixed tables by layout number, and Names puts DefaultName in front of their
 * names. An index i above 0 in the shown list therefore maps to For(layout)[i - 1], while index 0
 * applies no variant.
 */
#include "generation/StyleVariants.h"

#include "generation/IndexStyle.h"

#include <QStringList>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;
using Variant = StyleVariants::Variant;

QList<Variant> IndentedVariants()
{
    return {
        { u"Cross-references before locators"_s, XrefFirst, XrefFirst, 2, false },
        { u"Cross-references after locators"_s, XrefLast, XrefLast, 2, false },
        // Spelt as the list has always shown it.
        { u"Cross-references as first subhheading"_s, XrefTop, XrefTop, 0, false },
        { u"Cross-references as last subheading"_s, XrefBottom, XrefBottom, 0, false },
    };
}

// References after the subheadings sit on a line of their own, so the run-on level must let
// them start without the ": " that joins a subheading to its parent.
QList<Variant> RunOnFirstVariants()
{
    return {
        { u"XRefs before subheadings/before locators"_s, XrefFirst, XrefFirst, 2, false },
        { u"XRefs before subheadings/after locators"_s, XrefLast, XrefLast, 2, false },
        { u"XRefs after subheads . see also reference"_s, XrefBottom, XrefBottom, 2, true },
        { u"XRefs after subheads  (see also reference)"_s, XrefBottom, XrefBottom, 4, true },
    };
}

// Both deeper run-on layouts share this table. Its last two rows keep main-heading references
// after the locators (XrefLast) and move only subheading references to the bottom, whereas the
// first run-on table moves both columns to XrefBottom.
QList<Variant> RunOnDeeperVariants()
{
    return {
        { u"Cross-refs before subheadings/before locators"_s, XrefFirst, XrefFirst, 2, false },
        { u"Cross-refs before subheadings/after locators"_s, XrefLast, XrefLast, 2, false },
        { u"XRefs after subheads . see also reference"_s, XrefLast, XrefBottom, 2, true },
        { u"XRefs after subheads  (see also reference)"_s, XrefLast, XrefBottom, 4, true },
    };
}

} // namespace

QString StyleVariants::DefaultName()
{
    return u"<Default>"_s;
}

// The second and third run-on layouts fall through to the same table. Any other number, user
// styles included, yields an empty list, so Names returns only "<Default>" for it.
QList<Variant> StyleVariants::For(int builtInStyle)
{
    switch (builtInStyle) {
    case StyleIndented:
        return IndentedVariants();
    case StyleRunOnFirstSubheading:
        return RunOnFirstVariants();
    case StyleRunOnSecondSubheading:
    case StyleRunOnThirdSubheading:
        return RunOnDeeperVariants();
    default:
        return {};
    }
}

QStringList StyleVariants::Names(int builtInStyle)
{
    // "<Default>" is always first, so Names is never empty, even for an unknown layout.
    QStringList names { DefaultName() };
    for (const Variant &variant : For(builtInStyle))
        names << variant.Name;
    return names;
}

} // namespace tav
