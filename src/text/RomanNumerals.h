#pragma once

#include <QString>

namespace tav {

// Reads lower- or upper-case roman numerals («xiv», «MCMXCIX»).
class RomanNumerals
{
public:
    // The decimal value as text: "0" for an empty text, an empty string when the text is
    // not a roman numeral.
    static QString RomanToArabic(const QString &text);
    // The value as a number: 0 when the text is empty or no roman numeral.
    static int Value(const QString &text);
};

} // namespace tav
