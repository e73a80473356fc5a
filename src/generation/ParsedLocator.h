#pragma once

#include <QString>

namespace tav {

// One locator of a row while its list is formatted: the parts the locator component reports,
// whether it is a range, and how often a single page occurred.
struct ParsedLocator
{
    QString Text; // as written; for a range the text re-formed by the locator component
    QString Volume;
    QString Chapter;
    QString Page1Prefix;
    QString Page1;
    QString Page1Suffix;
    int Page1Val = 0;
    bool IsRange = false;
    int Count = 0; // 1 for a single page (more for repeats), 0 for a range
    bool IsRoman = false;
    QString Page2Prefix;
    QString Page2;
    QString Page2Suffix;
    int Page2Val = 0;
};

} // namespace tav
