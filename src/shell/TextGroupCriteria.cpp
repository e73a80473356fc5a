/*
 * Turns a typed group pattern into heading-containment criteria, stripping an optional level
 * prefix.
 */
#include "shell/TextGroupCriteria.h"

#include "storage/HeadingMatch.h"

namespace tav {

namespace {

// The level a two-character prefix names, or AnyLevel for none.
int LevelOfPrefix(const QString &pattern)
{
    // Only a colon at the second position forms a prefix; an unknown letter such as "x:" falls to
    // the default, and the whole pattern, "x:" included, is searched.
    if (pattern.size() < 2 || pattern[1] != u':')
        return HeadingMatch::AnyLevel;
    switch (pattern[0].toLower().unicode()) {
    case u'm':
    case u'0':
        return 0;
    case u's':
    case u'1':
        return 1;
    case u'2':
        return 2;
    case u'3':
        return 3;
    default:
        return HeadingMatch::AnyLevel;
    }
}

} // namespace

SqlCriteria TextGroupCriteria::For(const QString &pattern)
{
    const int level = LevelOfPrefix(pattern);
    // Example: "S:cats" gives level 1, since the prefix letter is lowered, and "cats" is searched
    // in Sub1; "cats" alone is searched at every level.
    return HeadingMatch::Contains(
        level, level == HeadingMatch::AnyLevel ? pattern : pattern.mid(2));
}

} // namespace tav
