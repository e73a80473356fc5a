#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace tav {

// Turns the on- and off-codes of formatted text into output words only where they pair up.
// A stray or unclosed code never reaches the output: an unclosed bold must not make the rest
// of a document bold, and an unclosed font group would leave the RTF unbalanced.
class PairedCodes
{
public:
    struct Pair
    {
        QStringView Open; // "/b1"
        QStringView Close; // "/b0"
        QStringView OpenWord; // what a paired opening code becomes
        QStringView CloseWord;
    };

    // Pairs each opening code with the next closing code after it and continues after that
    // closing code; scanning stops at the first opening code without a closing one. Every
    // opening and closing code left unpaired is removed.
    static QString Replace(const QString &text, const Pair &pair);

    // The group-opening word of each font code "/f1" to "/f9", indexed by its digit; an empty
    // word means the code is no font code of this output and stays as text.
    using FontWords = std::array<QString, 10>;

    // Font codes open groups and "/f0" closes the innermost open one, so alternative fonts
    // may nest. A font code whose group is never closed and a "/f0" with no group open are
    // removed: the groups written always balance.
    static QString ReplaceFontGroups(
        const QString &text, const FontWords &openWords, QStringView closeWord);
};

} // namespace tav
