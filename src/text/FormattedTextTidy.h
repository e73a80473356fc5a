#pragma once

#include <QString>

namespace tav {

// The clean-up applied to the formatted text read back from an edit box: a box turns every
// change of format into codes, so toggling a format on and off without typing leaves empty
// spans, and the end of the text can hold codes that format nothing. Tidy removes those,
// closes what is left open, drops closing codes that close nothing, and puts closing codes
// before the opening codes they stand next to.
class FormattedTextTidy
{
public:
    static QString Tidy(const QString &text);
};

} // namespace tav
