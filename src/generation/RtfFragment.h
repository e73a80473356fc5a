#pragma once

#include <QString>

namespace tav {

// RTF written by the user rather than by this program (translation texts that carry their
// own control words) made safe to place inside a document: whatever it holds, the document
// stays readable to its end.
class RtfFragment
{
public:
    // Closes the groups the fragment leaves open and makes literal a closing brace without an
    // open group, a backslash that starts no valid control (a trailing one, "\'" without two
    // hex digits, "\u" without a number) and the words "\bin" and "\uc", which would
    // swallow or garble the text after the fragment. A control word at the very end gets its
    // delimiting blank ("\uN" its fallback character), so that text written after the
    // fragment cannot run into it.
    static QString WellFormed(const QString &rtf);
};

} // namespace tav
