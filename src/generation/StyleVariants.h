#pragma once

#include <QList>
#include <QString>

namespace tav {

// The cross-reference variants offered for each layout ("Index Style Variant"). Entry 0 is
// always "<Default>", which changes nothing; the others place the See and See also references
// of main headings and of subheadings and choose their wording preset.
class StyleVariants
{
public:
    struct Variant
    {
        QString Name;
        int MainPlacement; // XrefPlacement of column 0
        int SubPlacement; // XrefPlacement of column 1
        int Wording; // XrefPresets wording preset of both columns
        // The run-on level lets a cross-reference on a line of its own start without ": ".
        bool CrossReferenceAwareRunOn;
    };

    static QString DefaultName(); // "<Default>"
    // The variants of a BuiltInStyle value after "<Default>": entry i is variant i + 1. None
    // for the run-on-lowest layout, "<User Defined>", saved user styles and unknown numbers.
    static QList<Variant> For(int builtInStyle);
    // The texts of the variant list: "<Default>", then the names of For(builtInStyle).
    static QStringList Names(int builtInStyle);
};

} // namespace tav
