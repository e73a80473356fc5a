#pragma once

#include <QString>
#include <QStringView>

namespace tav {

// Text that comes into a formatted-text value from outside (typed, pasted or dropped), made
// fit to be stored: control characters and broken surrogate pairs are dropped, and where the
// value is one line, tabs and line breaks become spaces. Heading levels are stored joined by
// tabs, so a tab inside a heading would split it.
class IncomingText
{
public:
    struct Rules
    {
        bool keepTabs = true;
        // Kept line breaks are written CR LF, however they came.
        bool keepLineBreaks = true;
    };

    static QString Cleaned(QStringView text, Rules rules);
    // Whether Cleaned would change text: the common case of ordinary text costs no copy.
    static bool NeedsCleaning(QStringView text, Rules rules);
};

} // namespace tav
