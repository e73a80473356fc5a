#include "text/CodeGuard.h"

namespace tav {

namespace {

// Whether "/" + letter + digit is read as a code by any routine: the stored codes, the
// upper-case spellings the visible-character functions and drawing accept, the further
// superscript and subscript spellings the edit box and the RTF conversion accept, and the
// line break drawing uses internally.
bool SpellsCode(QChar letter, QChar digit)
{
    if (letter == u'n')
        return digit == u'l';
    if (digit != u'0' && digit != u'1' && digit != u'2')
        return false;
    if (letter == u'r' || letter == u'l')
        return digit != u'2';
    switch (letter.toLower().unicode()) {
    case u'f':
        return true;
    case u'b':
    case u'i':
    case u'u':
    case u'p':
    case u's':
    case u'c':
    case u'y':
    case u'z':
        return digit != u'2';
    default:
        return false;
    }
}

bool StartsSpelling(QStringView text, qsizetype slash)
{
    return slash + 2 < text.size() && text[slash] == u'/'
        && SpellsCode(text[slash + 1], text[slash + 2]);
}

} // namespace

QString CodeGuard::Guarded(QStringView characters)
{
    QString guarded;
    guarded.reserve(characters.size());
    for (qsizetype i = 0; i < characters.size(); ++i) {
        guarded += characters[i];
        if (StartsSpelling(characters, i))
            guarded += Mark;
    }
    return guarded;
}

QString CodeGuard::Unguarded(QStringView text)
{
    QString characters;
    characters.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsGuardAt(text, i))
            characters += text[i];
    }
    return characters;
}

bool CodeGuard::IsGuardAt(QStringView text, qsizetype i)
{
    if (i < 1 || i >= text.size() || text[i] != Mark || text[i - 1] != u'/')
        return false;
    return i + 2 < text.size() && SpellsCode(text[i + 1], text[i + 2]);
}

} // namespace tav
