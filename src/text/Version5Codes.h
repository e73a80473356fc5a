#pragma once

#include <QString>

namespace tav {

// The formatting of version 5 in the current codes: "{A|B}" held A for sorting only and B
// for display only, which are now ignored text ("/y1" A "/y0") and hidden text
// ("/z1" B "/z0").
class Version5Codes
{
public:
    // Rewrites every brace group whose first "|" stands between its "{" and the first "}"
    // of the text; an empty part leaves out its pair of codes.
    static QString Convert(const QString &text);
};

} // namespace tav
