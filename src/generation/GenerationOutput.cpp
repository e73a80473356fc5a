#include "generation/GenerationOutput.h"

#include <array>

namespace tav {

namespace {

// Code page 1252 at 0x80 to 0x9F; the other bytes above 0x7F are the Latin-1 characters.
// Zero marks the five positions that code page leaves undefined.
constexpr std::array<char16_t, 32> HighCharacters = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026,
    0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C,
    0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

// The code-page-1252 byte of a character, or -1. A character 0x80 to 0x9F is taken as that
// byte itself: text read as Latin-1 from older files carries its 1252 bytes that way, and the
// range dash of a run is handed over as character 150.
int Windows1252Byte(char16_t c)
{
    if (c >= 0x80 && c <= 0xFF)
        return c;
    for (std::size_t i = 0; i < HighCharacters.size(); ++i) {
        if (HighCharacters[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

} // namespace

bool GenerationOutput::Open(const QString &path, Encoding encoding)
{
    if (m_file.isOpen()) {
        m_file.cancelWriting();
        m_file.commit();
    }
    m_encoding = encoding;
    m_failed = false;
    m_file.setFileName(path);
    // Writing in place when no temporary file can be made would destroy the old index if the
    // run then failed.
    m_file.setDirectWriteFallback(false);
    return m_file.open(QIODevice::WriteOnly);
}

void GenerationOutput::Write(const QString &text)
{
    if (m_failed)
        return;
    const QByteArray bytes = m_encoding == Encoding::Rtf ? EncodeRtf(text) : text.toUtf8();
    // A short write (a full disk) must keep the target as it was at commit.
    if (m_file.write(bytes) != bytes.size())
        m_failed = true;
}

bool GenerationOutput::Commit()
{
    if (!m_file.isOpen())
        return false;
    // A failed write has already marked the file for discarding; cancelling it again would
    // only replace the reason with a vaguer one.
    if (m_failed && m_file.error() == QFileDevice::NoError)
        m_file.cancelWriting();
    return m_file.commit() && !m_failed;
}

QString GenerationOutput::ErrorString() const
{
    return m_file.errorString();
}

QByteArray GenerationOutput::EncodeRtf(const QString &text)
{
    static constexpr char HexDigits[] = "0123456789abcdef";
    QByteArray bytes;
    bytes.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        const char16_t unicode = c.unicode();
        if (unicode < 0x80) {
            bytes.append(char(unicode));
            continue;
        }
        const int byte = Windows1252Byte(unicode);
        if (byte >= 0) {
            bytes.append("\\'");
            bytes.append(HexDigits[byte >> 4]);
            bytes.append(HexDigits[byte & 0xF]);
        } else {
            // The signed 16-bit value, one per UTF-16 unit (a surrogate pair is two), each
            // followed by the "?" a reader without Unicode shows instead.
            bytes.append("\\u");
            bytes.append(QByteArray::number(int(qint16(unicode))));
            bytes.append('?');
        }
    }
    return bytes;
}

} // namespace tav
