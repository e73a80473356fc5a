/*
 * Converts single bytes to and from characters for code page 437 and Windows-1252. Bytes below 128
 * map to themselves, and two fixed tables cover bytes 128 to 255 and 128 to 159. Decoding indexes
 * a table directly. Encoding searches it linearly with IndexIn and returns -1 when the character
 * is absent. DecodeBytes is the shared per-byte loop behind both whole-string decoders.
 */
#include "exchange/CodePage.h"

#include <array>

namespace tav {

namespace {

// Code page 437, bytes 128 to 255.
constexpr std::array<char16_t, 128> Cp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, //
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, //
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, //
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, //
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, //
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, //
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, //
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, //
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0, //
};

// Windows-1252, bytes 128 to 159; from 160 on it is Latin-1. The five unassigned bytes are
// read as the control characters of the same number, as Windows itself reads them.
constexpr std::array<char16_t, 32> Windows1252Controls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

// A linear search of at most N comparisons that returns the first matching index.
template <std::size_t N> int IndexIn(const std::array<char16_t, N> &table, char16_t c)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == c)
            return static_cast<int>(i);
    }
    return -1;
}

// One character per byte, so the text has the same length as the bytes.
template <typename ByteToChar> QString DecodeBytes(QByteArrayView bytes, ByteToChar toChar)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = toChar(static_cast<uchar>(byte));
    return text;
}

} // namespace

QChar CodePage::FromCp437(uchar byte)
{
    // High bytes index the table from 0, so byte 128 reads Cp437High[0].
    return byte < 128 ? QChar(char16_t(byte)) : QChar(Cp437High[byte - 128]);
}

QChar CodePage::FromWindows1252(uchar byte)
{
    // From 160 up, Windows-1252 equals Latin-1, so the byte value is the code point.
    return byte >= 128 && byte < 160 ? QChar(Windows1252Controls[byte - 128])
                                     : QChar(char16_t(byte));
}

int CodePage::ToCp437(QChar c)
{
    if (c.unicode() < 128)
        return c.unicode();
    // A table index i stands for byte 128 + i.
    const int index = IndexIn(Cp437High, c.unicode());
    return index < 0 ? -1 : 128 + index;
}

int CodePage::ToWindows1252(QChar c)
{
    const char16_t code = c.unicode();
    // Code points 160 to 255 are their own byte, for example U+00E9 gives 233. Code points 128 to
    // 159 are found only through the table search.
    if (code < 128 || (code >= 160 && code < 256))
        return code;
    const int index = IndexIn(Windows1252Controls, code);
    return index < 0 ? -1 : 128 + index;
}

QString CodePage::DecodeCp437(QByteArrayView bytes)
{
    return DecodeBytes(bytes, &CodePage::FromCp437);
}

QString CodePage::DecodeWindows1252(QByteArrayView bytes)
{
    return DecodeBytes(bytes, &CodePage::FromWindows1252);
}

QString CodePage::DecodeText(QByteArrayView bytes)
{
    // An ASCII-only line reads the same either way. A line whose high bytes do not form valid
    // UTF-8 sequences falls back to Windows-1252.
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return DecodeWindows1252(bytes);
}

} // namespace tav
