#pragma once

#include <QString>

namespace tav {

// Unicode case mapping of one character, in the language-neutral rules: a character may map
// to several ("ß" to "SS"), and letters of every script are changed. Language rules such as
// the Turkish dotted and dotless i are not applied, since a heading's language is not known.
class CaseMapping
{
public:
    static QString Upper(char32_t c);
    static QString Lower(char32_t c);
    // The form that starts a word: "ǆ" becomes "ǅ", "ß" becomes "Ss".
    static QString Title(char32_t c);

    // Letters with case, and characters such as marks and apostrophes that case rules step
    // over when they look at a letter's neighbours (which decides the Greek final sigma).
    static bool IsCased(char32_t c);
    static bool IsCaseIgnorable(char32_t c);
    static bool IsUpper(char32_t c);
    static bool IsLower(char32_t c);
};

} // namespace tav
