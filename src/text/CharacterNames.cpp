/*
 * Answers the character map's questions from the ICU character database. The block list is built
 * once by walking every code point, while block contents, names and searches are read on each
 * call. Find checks every character name against the search words. Insertable is the filter that
 * Blocks, Characters and Find all apply, so none of them offers an unassigned, control, surrogate
 * or private-use code point.
 */
#include "text/CharacterNames.h"

#include <QStringList>

#include <unicode/uchar.h>

namespace tav {

namespace {

constexpr char32_t LastCodePoint = 0x10FFFF;
// Long enough for the longest character name (88 characters in Unicode 15).
constexpr int32_t NameCapacity = 128;

bool Insertable(char32_t c)
{
    const int8_t type = u_charType(UChar32(c));
    return type != U_UNASSIGNED && type != U_CONTROL_CHAR && type != U_SURROGATE
        && type != U_PRIVATE_USE_CHAR;
}

QList<CharacterNames::Block> ReadBlocks()
{
    QList<CharacterNames::Block> blocks;
    int current = UBLOCK_NO_BLOCK;
    bool hasInsertable = false;
    // The loop runs one past the last code point, where the code is forced to no block, so the
    // final block is closed and checked like the others.
    for (char32_t c = 0; c <= LastCodePoint + 1; ++c) {
        const int code = c <= LastCodePoint ? ublock_getCode(UChar32(c)) : UBLOCK_NO_BLOCK;
        if (code != current) {
            // A block is appended with its opening code point as both ends and widened as the walk
            // goes on. A block without any insertable code point is dropped as soon as it ends.
            if (current != UBLOCK_NO_BLOCK && !hasInsertable)
                blocks.removeLast();
            current = code;
            hasInsertable = false;
            if (code != UBLOCK_NO_BLOCK) {
                const char *name = u_getPropertyValueName(UCHAR_BLOCK, code, U_LONG_PROPERTY_NAME);
                blocks.append({ QString::fromLatin1(name).replace(u'_', u' '), c, c });
            }
        }
        if (current != UBLOCK_NO_BLOCK) {
            blocks.last().last = c;
            hasInsertable = hasInsertable || Insertable(c);
        }
    }
    return blocks;
}

// A code typed as "U+00DF", "u+df" or "00DF"; -1 when words is no code.
qint64 TypedCode(const QString &words)
{
    QString digits = words.trimmed();
    if (digits.startsWith(QStringLiteral("U+"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    // Two to six hex digits are required, so a single digit is not taken as a code. Any plain word
    // of two to six hex digits, such as "face", is taken as one.
    if (digits.size() < 2 || digits.size() > 6)
        return -1;
    bool ok = false;
    const qint64 code = digits.toLongLong(&ok, 16);
    return ok && code <= LastCodePoint ? code : -1;
}

struct Search
{
    qint64 typedCode;
    QStringList words;
    qsizetype limit;
    QList<char32_t> found;
};

// u_enumCharNames calls this for each named code point, and returning true keeps the enumeration
// going. A name missing any word is passed over. The typed code is skipped because Find has
// already put it first. Enumeration stops once limit characters are found.
UBool Matches(void *context, UChar32 code, UCharNameChoice, const char *name, int32_t length)
{
    auto &search = *static_cast<Search *>(context);
    const QString text = QString::fromLatin1(name, length);
    for (const QString &word : search.words) {
        if (!text.contains(word, Qt::CaseInsensitive))
            return true;
    }
    if (code != search.typedCode && Insertable(char32_t(code)))
        search.found.append(char32_t(code));
    return search.found.size() < search.limit;
}

} // namespace

const QList<CharacterNames::Block> &CharacterNames::Blocks()
{
    // Built on first use and then shared, so the walk over all 1,114,112 code points happens once.
    static const QList<Block> blocks = ReadBlocks();
    return blocks;
}

QList<char32_t> CharacterNames::Characters(const Block &block)
{
    QList<char32_t> characters;
    for (char32_t c = block.first; c <= block.last; ++c) {
        if (Insertable(c))
            characters.append(c);
    }
    return characters;
}

QString CharacterNames::Name(char32_t c)
{
    char name[NameCapacity];
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = u_charName(UChar32(c), U_UNICODE_CHAR_NAME, name, NameCapacity, &error);
    return U_FAILURE(error) ? QString() : QString::fromLatin1(name, length);
}

QString CharacterNames::Text(char32_t c)
{
    // QChar::fromUcs4 yields one or two UTF-16 units, and the view turns exactly those into a
    // string.
    return QStringView(QChar::fromUcs4(c)).toString();
}

QString CharacterNames::CodeOf(char32_t c)
{
    // Padding gives at least four digits, and toUpper raises both the hex digits and the prefix.
    // For example, 0xDF gives "U+00DF" and 0x1F600 gives "U+1F600".
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
}

QList<char32_t> CharacterNames::Find(const QString &words, qsizetype limit)
{
    // Splitting on spaces drops empty words, so blank input yields no words and therefore no
    // result.
    Search search { TypedCode(words), words.split(u' ', Qt::SkipEmptyParts), limit, {} };
    if (search.words.isEmpty() || limit <= 0)
        return {};
    // The character named by its code comes ahead of the name matches, which follow in code order.
    if (search.typedCode >= 0 && Insertable(char32_t(search.typedCode)))
        search.found.append(char32_t(search.typedCode));
    UErrorCode error = U_ZERO_ERROR;
    u_enumCharNames(0, UChar32(LastCodePoint + 1), Matches, &search, U_UNICODE_CHAR_NAME, &error);
    return search.found;
}

} // namespace tav
