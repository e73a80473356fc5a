#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace tav {

// Formatted text has no escape character, so characters typed as text that spell a code
// ("/b1", or "/B1" and "/nl", which drawing takes as codes) would turn into formatting once
// the text is stored. A word joiner after the slash keeps such a spelling text: it is
// invisible, never a place to break a line, and "/" + joiner + "b1" is no code anywhere.
// The edit box adds the guard when it reads typed characters and drops it when it shows
// stored text, so the user sees and edits the characters exactly as typed.
class CodeGuard
{
public:
    static constexpr QChar Mark = QChar(0x2060);

    // The characters with a guard after every slash that would start a code.
    static QString Guarded(QStringView characters);
    // The characters as typed: each guard that keeps a spelling of a code text is dropped.
    static QString Unguarded(QStringView text);
    // Whether text[i] is such a guard.
    static bool IsGuardAt(QStringView text, qsizetype i);
};

} // namespace tav
