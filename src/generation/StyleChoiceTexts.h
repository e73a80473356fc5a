#pragma once

#include <QStringList>

namespace tav {

// The texts of the choice lists of the style dialogs, in the order of the values they stand
// for (position i is value i).
class StyleChoiceTexts
{
public:
    static QStringList SortMethods();
    static QStringList HeadingLevels(); // Main to Sub3
    static QStringList PrefixConditions();
    static QStringList LocatorTests();
    static QStringList SuffixConditions();
    static QStringList XrefPlacements();
    static QStringList XrefEmphases();
    static QStringList OrphanMerges();
    static QStringList BandAlignments();
    static QStringList BandBorders();
    static QStringList NumberAlignments();
    static QStringList NumberStyles();
    static QStringList RunStyles();
    // Suggestions of the run separator, which may also be any literal text.
    static QStringList RunSeparators();
    static QStringList NewLines();
};

} // namespace tav
