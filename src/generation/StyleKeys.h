#pragma once

#include "generation/StyleKey.h"

#include <vector>

namespace tav {

// The stored keys of the index configuration, in the order they are written: sections
// follow one another as a reader of the text expects them, and every key carries its
// default.
class StyleKeys
{
public:
    static const std::vector<StyleKey> &Current();
    // The key of the current set with that section and key (exact spelling), or null.
    static const StyleKey *Find(const QString &section, const QString &key);

    // The level words of the keys: "Separator", "Main", "Sub1", "Sub2", "Sub3".
    static QString LevelWord(int level);

    // The prefix and suffix keys of the heading levels (MainPrefix1 ... Sub3SuffixCond2) in
    // the given section, with the defaults of the "Indented" layout.
    static std::vector<StyleKey> AffixKeys(const QString &section);
};

} // namespace tav
