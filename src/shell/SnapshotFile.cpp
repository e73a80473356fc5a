#include "shell/SnapshotFile.h"

#include <QStringList>

#include <array>
#include <utility>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int FieldCount = 11;

// Characters written as a backslash and a letter, with their letters.
constexpr std::array<std::pair<char16_t, char16_t>, 4> Escapes
    = { { { u'\t', u't' }, { u'\n', u'n' }, { u'\r', u'r' }, { u'\\', u'\\' } } };

// The letter that follows a backslash for a character written that way, or 0.
char16_t EscapeLetter(QChar c)
{
    for (const auto &[character, letter] : Escapes) {
        if (c == character)
            return letter;
    }
    return 0;
}

// The character a backslash and this letter stand for, or a null character.
QChar Unescaped(QChar letter)
{
    for (const auto &[character, escapeLetter] : Escapes) {
        if (letter == escapeLetter)
            return character;
    }
    return QChar();
}

QString Flag(bool on)
{
    return on ? u"True"_s : u"False"_s;
}

} // namespace

QString SnapshotFile::DateFormat()
{
    return u"yyyy-MM-dd HH:mm:ss"_s;
}

QString SnapshotFile::EncodeField(const QString &text)
{
    QString encoded;
    encoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            // Doubled only where the reader would take it with what the next character
            // becomes: a letter of an escape, or a backslash.
            const bool ambiguous = i + 1 < text.size()
                && (!Unescaped(text[i + 1]).isNull() || EscapeLetter(text[i + 1]) != 0);
            encoded += ambiguous ? u"\\\\"_s : u"\\"_s;
        } else if (const char16_t letter = EscapeLetter(c)) {
            encoded += u'\\';
            encoded += QChar(letter);
        } else {
            encoded += c;
        }
    }
    return encoded;
}

QString SnapshotFile::DecodeField(const QString &text)
{
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar unescaped
            = c == u'\\' && i + 1 < text.size() ? Unescaped(text[i + 1]) : QChar();
        if (unescaped.isNull()) {
            decoded += c;
        } else {
            decoded += unescaped;
            ++i;
        }
    }
    return decoded;
}

QString SnapshotFile::FormatLine(const SnapshotRecord &r)
{
    const QStringList fields { EncodeField(r.main), EncodeField(r.sub1), EncodeField(r.sub2),
        EncodeField(r.sub3), EncodeField(r.page), Flag(r.deleted), Flag(r.marked),
        EncodeField(r.editor), EncodeField(r.owner), r.created.toString(DateFormat()),
        r.edited.toString(DateFormat()) };
    return fields.join(u'\t');
}

SnapshotRecord SnapshotFile::ParseLine(const QString &line)
{
    const QStringList fields = line.split(u'\t');
    const auto field = [&fields](int i) { return DecodeField(fields.value(i)); };
    SnapshotRecord r;
    r.main = field(0);
    r.sub1 = field(1);
    r.sub2 = field(2);
    r.sub3 = field(3);
    r.page = field(4);
    r.complete = fields.size() == FieldCount;
    if (r.complete) {
        r.deleted = fields[5] == u"True"_s;
        r.marked = fields[6] == u"True"_s;
        r.editor = field(7);
        r.owner = field(8);
        r.created = QDateTime::fromString(fields[9], DateFormat());
        r.edited = QDateTime::fromString(fields[10], DateFormat());
    }
    return r;
}

} // namespace tav
