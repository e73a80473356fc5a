#include "storage/KeyCollation.h"

#include "text/LanguageCollator.h"

#include <QChar>
#include <QString>

#include <sqlite3.h>

#include <array>
#include <memory>

namespace tav {

namespace {

// Letters whose root weight may equal that of ASCII letters: the Latin, Greek, Cyrillic and
// other alphabetic blocks and the full-width forms, not the ideographs and syllables.
bool MayFoldToAscii(char16_t c)
{
    if (c >= LanguageCollator::ByteBase && c <= LanguageCollator::ByteBase + 0xFF)
        return false;
    return (c >= 0x80 && c < 0x3000) || (c >= 0xA640 && c < 0xAC00) || c >= 0xFF00;
}

// One weight per UTF-16 code unit, computed once: the code unit of the lower-cased base
// letter (canonical decomposition dropped to its first character), or for the letters no
// decomposition reaches, the ASCII letter they sort with in the root alphabet. ASCII keeps
// its own order, which already puts space before punctuation, digits and letters.
std::unique_ptr<std::array<char16_t, 0x10000>> BuildWeights()
{
    auto table = std::make_unique<std::array<char16_t, 0x10000>>();
    for (char32_t c = 0; c < 0x10000; ++c) {
        char16_t weight = static_cast<char16_t>(c);
        const QChar ch(static_cast<char16_t>(c));
        if (!ch.isSurrogate()) {
            if (ch.decompositionTag() == QChar::Canonical) {
                const QString base = ch.decomposition();
                if (!base.isEmpty())
                    weight = base.at(0).unicode();
            }
            weight = QChar(weight).toLower().unicode();
            if (weight >= 0x80 && MayFoldToAscii(weight) && QChar::isLetter(weight)) {
                if (const char16_t letter = LanguageCollator::RootAsciiLetter(weight))
                    weight = letter;
            }
        }
        (*table)[c] = weight;
    }
    return table;
}

const std::array<char16_t, 0x10000> &Weights()
{
    static const auto table = BuildWeights();
    return *table;
}

// Decodes one UTF-8 sequence; malformed bytes read as themselves so that a broken key still
// has a stable place in the order.
char32_t NextCodePoint(const unsigned char *&p, const unsigned char *end)
{
    const unsigned char lead = *p++;
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return lead;
    }
    if (end - p < extra)
        return lead;
    for (int i = 0; i < extra; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return lead;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    p += extra;
    return cp;
}

char32_t CodePointWeight(char32_t cp)
{
    return cp < 0x10000 ? Weights()[cp] : cp;
}

int CompareUtf8(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    auto pa = static_cast<const unsigned char *>(a);
    auto pb = static_cast<const unsigned char *>(b);
    const unsigned char *endA = pa + lengthA;
    const unsigned char *endB = pb + lengthB;
    const auto &weights = Weights();
    while (pa < endA && pb < endB) {
        // Plain ASCII on both sides is by far the common case in keys.
        if (*pa < 0x80 && *pb < 0x80) {
            const char16_t wa = weights[*pa++];
            const char16_t wb = weights[*pb++];
            if (wa != wb)
                return wa < wb ? -1 : 1;
            continue;
        }
        const char32_t wa = CodePointWeight(NextCodePoint(pa, endA));
        const char32_t wb = CodePointWeight(NextCodePoint(pb, endB));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (pa < endA)
        return 1;
    return pb < endB ? -1 : 0;
}

} // namespace

void KeyCollation::Register(sqlite3 *db)
{
    sqlite3_create_collation_v2(db, Name, SQLITE_UTF8, nullptr, &CompareUtf8, nullptr);
}

char16_t KeyCollation::Weight(char16_t c)
{
    return Weights()[c];
}

int KeyCollation::Compare(QStringView a, QStringView b)
{
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    return CompareUtf8(nullptr, static_cast<int>(ua.size()), ua.constData(),
        static_cast<int>(ub.size()), ub.constData());
}

} // namespace tav
