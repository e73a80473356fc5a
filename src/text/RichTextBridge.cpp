#include "text/RichTextBridge.h"

#include "text/RtfToTAVConverter.h"
#include "text/TAVFormat.h"

#include <array>
#include <utility>

namespace tav {

namespace {

constexpr int MaxCleanUpRounds = 8;

struct CodeRtf
{
    char16_t Letter;
    char16_t State;
    const char *Rtf;
};

// "/r" and "/l" are further spellings of raised and lowered text, accepted on the way in
// only. The alternate fonts are switched with "\f" rather than opened as groups: a group
// would end every attribute switched on inside it where the font ends, and a stray "/f0"
// would close the document's own groups.
constexpr std::array<CodeRtf, 23> CodesToRtf = { {
    { u'b', u'1', "\\b1 " },
    { u'b', u'0', "\\b0 " },
    { u'i', u'1', "\\i1 " },
    { u'i', u'0', "\\i0 " },
    { u'u', u'1', "\\ulw1 " },
    { u'u', u'0', "\\ulw0 " },
    { u'p', u'1', "\\up4 " },
    { u'p', u'0', "\\up0 " },
    { u's', u'1', "\\dn4 " },
    { u's', u'0', "\\dn0 " },
    { u'f', u'1', "\\f1 " },
    { u'f', u'2', "\\f2 " },
    { u'f', u'0', "\\f0 " },
    { u'y', u'1', "\\cf1 " },
    { u'z', u'1', "\\cf2 " },
    { u'y', u'0', "\\cf0 " },
    { u'z', u'0', "\\cf0 " },
    { u'r', u'1', "\\up4 " },
    { u'r', u'0', "\\up0 " },
    { u'l', u'1', "\\dn4 " },
    { u'l', u'0', "\\dn0 " },
    { u'c', u'1', "\\strike1 " },
    { u'c', u'0', "\\strike0 " },
} };

// The RTF of the code that starts at text[i] (matched exactly, case-sensitive), or null.
const char *CodeRtfAt(const QString &text, qsizetype i)
{
    if (i + 2 >= text.size() || text[i] != u'/')
        return nullptr;
    for (const CodeRtf &code : CodesToRtf) {
        if (text[i + 1] == code.Letter && text[i + 2] == code.State)
            return code.Rtf;
    }
    return nullptr;
}

// Backslashes and braces in names and text stand for themselves.
void AppendEscaped(QString &out, QChar c)
{
    if (c == u'\\' || c == u'{' || c == u'}')
        out += u'\\';
    out += c;
}

QString FontEntry(int number, const QString &name, const RichTextSettings &settings)
{
    QString entry = QStringLiteral("{\\f") + QString::number(number) + u' ';
    for (const QChar c : name)
        AppendEscaped(entry, c);
    entry += settings.SymbolFonts.contains(name) ? QStringLiteral("\\ftech ;}")
                                                 : QStringLiteral(";}");
    return entry;
}

QString ColorEntry(quint32 color)
{
    return QStringLiteral("\\red") + QString::number(color & 0xFF) + QStringLiteral("\\green")
        + QString::number((color >> 8) & 0xFF) + QStringLiteral("\\blue")
        + QString::number((color >> 16) & 0xFF) + u';';
}

} // namespace

QString RichTextBridge::TAVToRTF(const QString &text, const RichTextSettings &settings)
{
    QString body;
    body.reserve(text.size() * 2);
    // One pass from left to right: no code's RTF holds a "/", so nothing written can start
    // a further match. A line end becomes a paragraph mark; RTF gives bare line ends no
    // meaning.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (const char *rtf = CodeRtfAt(text, i)) {
            body += QLatin1String(rtf);
            i += 2;
        } else if (c == u'\t') {
            body += QStringLiteral("\\tab ");
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            body += QStringLiteral("\\par ");
            ++i;
        } else {
            AppendEscaped(body, c);
        }
    }
    return QStringLiteral("{\\rtf1 ") + FontTable(settings) + ColorTable(settings)
        + QStringLiteral("{\\f0\\fs") + QString::number(settings.FontSize * 2) + u' ' + body
        + QStringLiteral("}}");
}

QString RichTextBridge::RTFToTAV(const QString &rtf, const RichTextSettings &settings)
{
    RtfToTAVConverter converter(settings);
    // One round of the clean-up can leave a stray code that the next round removes
    // ("h/s0h/s0" gives "hh/s0", then "hh"), and text read from another program must come out
    // in the form it keeps when stored. Each round only removes codes or closes open ones, so
    // a few rounds settle it.
    QString text = TAVFormat::Normalize(converter.Convert(rtf));
    for (int round = 0; round < MaxCleanUpRounds; ++round) {
        QString again = TAVFormat::Normalize(text);
        if (again == text)
            break;
        text = std::move(again);
    }
    return text;
}

QString RichTextBridge::FontTable(const RichTextSettings &settings)
{
    return QStringLiteral("{\\fonttbl") + FontEntry(0, settings.FontName, settings)
        + FontEntry(1, settings.AltFont1, settings) + FontEntry(2, settings.AltFont2, settings)
        + u'}';
}

QString RichTextBridge::ColorTable(const RichTextSettings &settings)
{
    return QStringLiteral("{\\colortbl") + ColorEntry(settings.DefaultColor)
        + ColorEntry(settings.IgnoreColor) + ColorEntry(settings.HideColor) + u'}';
}

} // namespace tav
