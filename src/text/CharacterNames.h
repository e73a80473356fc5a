#pragma once

#include <QList>
#include <QString>

namespace tav {

// The Unicode blocks and character names the character map shows and searches, as the
// Unicode library installed with the program knows them.
class CharacterNames
{
public:
    struct Block
    {
        QString name; // "Greek and Coptic"
        char32_t first = 0;
        char32_t last = 0;
    };

    // Every block that holds a character one can insert, in code order.
    static const QList<Block> &Blocks();
    // The characters of the block that can be inserted: assigned, and neither controls,
    // surrogates nor private use.
    static QList<char32_t> Characters(const Block &block);
    // "LATIN SMALL LETTER SHARP S"; empty for a character without a name.
    static QString Name(char32_t c);
    // "U+00DF"
    static QString CodeOf(char32_t c);
    // The character as text, one or two code units. Unlike decoding it as UTF-32, this keeps
    // U+FEFF, which a decoder drops as a byte-order mark.
    static QString Text(char32_t c);
    // The characters whose name holds every word of words (in any letter case), in code
    // order, after the one words names by its code ("U+00DF", "00df"); at most limit.
    static QList<char32_t> Find(const QString &words, qsizetype limit);
};

} // namespace tav
