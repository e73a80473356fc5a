/*
 * Converts CINDEX backup bytes to text and back through two 128-entry tables, one for each
 * direction, each built on first use. Bytes and characters below 128 pass through unchanged both
 * ways. The decode table is indexed by file byte and gives a character directly. The encode table
 * is indexed by Windows-1252 byte, so Encode first turns a character into its Windows-1252 byte
 * through CodePage and then looks up the file byte.
 */
#include "exchange/CindexCharacters.h"

#include "exchange/CodePage.h"

#include <array>

namespace tav {

namespace {

constexpr uchar Bullet1252 = 149;
constexpr uchar Bullet437 = 249;

// Characters of bytes 128 to 255 as read.
const std::array<QChar, 128> &DecodeTable()
{
    // Built on the first call only: C++ initialises a function-local static exactly once, even
    // when callers run concurrently.
    static const std::array<QChar, 128> table = [] {
        std::array<QChar, 128> result;
        for (int byte = 128; byte < 256; ++byte) {
            QChar c;
            // The branches are tried in order. The three listed bytes are pinned first. Then the
            // code page 437 character is taken only when Windows-1252 also has it, so every
            // decoded character can be encoded again.
            if (byte == 170 || byte == 225 || byte == 255)
                c = CodePage::FromWindows1252(uchar(byte));
            else if (byte == Bullet437)
                c = CodePage::FromWindows1252(Bullet1252);
            else if (const QChar dos = CodePage::FromCp437(uchar(byte));
                     CodePage::ToWindows1252(dos) >= 0)
                c = dos;
            else
                c = CodePage::FromWindows1252(uchar(byte));
            // Index 0 holds byte 128, so byte 200 lands at 72.
            result[std::size_t(byte - 128)] = c;
        }
        return result;
    }();
    return table;
}

// File bytes of the Windows-1252 bytes 128 to 255.
const std::array<char, 128> &EncodeTable()
{
    static const std::array<char, 128> table = [] {
        // Zero-filled, though every one of the 128 slots is written below.
        std::array<char, 128> result {};
        for (int byte = 128; byte < 256; ++byte) {
            int out = byte;
            if (byte == Bullet1252)
                out = Bullet437;
            else if (byte == 248)
                out = 237;
            else if (byte != 160 && byte != 223) {
                const int dos = CodePage::ToCp437(CodePage::FromWindows1252(uchar(byte)));
                if (dos >= 0)
                    out = dos;
            }
            result[std::size_t(byte - 128)] = char(out);
        }
        return result;
    }();
    return table;
}

} // namespace

// Same length as the line, one character per byte. The buffer is left uninitialised because the
// loop writes every slot.
QString CindexCharacters::Decode(QByteArrayView line)
{
    const std::array<QChar, 128> &table = DecodeTable();
    QString text(line.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : line) {
        const auto code = static_cast<uchar>(byte);
        *out++ = code < 128 ? QChar(char16_t(code)) : table[code - 128];
    }
    return text;
}

// One byte per UTF-16 unit. ToWindows1252 returns -1 for a character it lacks, which is below 128
// and becomes "?". A surrogate pair therefore becomes two "?".
QByteArray CindexCharacters::Encode(QStringView text)
{
    const std::array<char, 128> &table = EncodeTable();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            *out++ = char(c.unicode());
            continue;
        }
        const int windows = CodePage::ToWindows1252(c);
        *out++ = windows < 128 ? '?' : table[std::size_t(windows - 128)];
    }
    return bytes;
}

} // namespace tav
