#pragma once

#include <QString>
#include <QStringList>

namespace tav {

struct IndexStyle;

// The layouts of the style list ("Indented", the four run-on styles and "<User Defined>"):
// their prefix and suffix tables for the heading levels Main to Sub3, what choosing one does
// to the subheading levels, and their cross-reference variants.
class BuiltInStyles
{
public:
    // The list texts of the BuiltInStyle values 0 to 5.
    static QStringList Names();
    // The BuiltInStyle value of a list text, ignoring case; -1 when there is none.
    static int Find(const QString &name);

    // Replaces the table of style by that of the built-in layout; false, changing nothing,
    // for "<User Defined>", user styles and unknown numbers.
    static bool ApplyTable(int builtInStyle, IndexStyle &style);
    // Chooses a layout and one of its variants as the style dialog does: rebuilds the table
    // (except for "<User Defined>", which keeps it), sets the subheading levels of the run-on
    // layouts, and records both choices. False, changing nothing, for a number that is no
    // built-in layout or a variant the layout does not offer.
    static bool Apply(IndexStyle &style, int builtInStyle, int variant);
    // Chooses a variant of the layout style already has (its "Index Style"); variant 0,
    // "<Default>", only records the choice. False, changing nothing, for a variant the
    // layout does not offer.
    static bool ApplyVariant(IndexStyle &style, int variant);
    // The run-on first, second and third layouts fix the subheading levels to their run-on
    // level; the others leave them to the user.
    static bool LocksSubheadingLevels(int builtInStyle);
};

} // namespace tav
