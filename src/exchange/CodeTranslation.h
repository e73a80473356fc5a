#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace tav {

// Rewrites formatting marks in one left-to-right pass. Every rule of a table replaces one
// fixed text by another; where several could start at the same place the first listed
// wins. A pass is the same as applying the rules one after another whenever no replacement
// can form the start of another rule's text, which holds for every table of the exchange
// formats; unlike repeated replacing it stays linear on a line of a megabyte.
class CodeTranslation
{
public:
    struct Rule
    {
        QStringView from;
        QStringView to;
    };

    static QString Replace(QStringView text, std::initializer_list<Rule> rules);

    // Each pair of marker, the first occurrence and the next one after it, becomes on ...
    // off; an unpaired last marker stays.
    static QString ReplacePairs(QStringView text, QChar marker, QStringView on, QStringView off);

    // Each opener becomes on and the first closer after it that is not yet taken becomes off,
    // for as long as an opener has a closer after it; the rest stay. This is what replacing
    // "the first opener that has a closer after it" over and over comes to.
    static QString ReplaceSpans(
        QStringView text, QChar opener, QChar closer, QStringView on, QStringView off);
};

} // namespace tav
