#pragma once

#include <QString>

namespace tav {

// How an output code field shows its value: control characters and characters beyond "~"
// become "~" and their three-digit code (a tab is "~009"), and "~" itself is "~~", so that
// every code can be typed on one line and read back exactly.
class CodeFieldText
{
public:
    static QString Shown(const QString &stored);
    // The stored value of a field's text. A "~" followed by anything but "~" or three digits
    // means the text is not in the shown form, and it is kept as typed.
    static QString Stored(const QString &shown);
};

} // namespace tav
