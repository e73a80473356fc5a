#include "generation/FormattingConverter.h"

#include "generation/RtfFormatting.h"
#include "generation/RtfFragment.h"
#include "text/Sorting.h"

namespace tav {

namespace {

const QString BackslashMarker = QStringLiteral("<backslash>");
const QString LeftBraceMarker = QStringLiteral("<leftbrace>");
const QString RightBraceMarker = QStringLiteral("<rightbrace>");

// The generated index keeps fonts 8 and 9 of its font table for the two alternative fonts.
const RtfFormatting &IndexRtf()
{
    static const RtfFormatting formatting({ QStringLiteral("\\endash"), QStringLiteral("\\tab") },
        { QString(), QStringLiteral("{\\f8 "), QStringLiteral("{\\f9 ") });
    return formatting;
}

// The printed text: hidden spans and the marks of ignored spans go first, so that a pair of
// codes or a font group can never be cut in half by a hidden span removed after it.
QString WithoutSortCodes(const QString &text)
{
    CodeStatus status = CodeStatusOk;
    return SortCodes::RemoveSortCodes(text, status);
}

// The user code of an attribute code ("/b1" ...), or null when the code has none.
const QString *UserCodeFor(const OutputCodes &codes, QChar letter, QChar state)
{
    const bool on = state == u'1';
    if (!on && state != u'0')
        return nullptr;
    switch (letter.unicode()) {
    case 'b':
        return on ? &codes.BoldOn : &codes.BoldOff;
    case 'i':
        return on ? &codes.ItalicOn : &codes.ItalicOff;
    case 'u':
        return on ? &codes.UnderOn : &codes.UnderOff;
    case 'p':
        return on ? &codes.SuperOn : &codes.SuperOff;
    case 's':
        return on ? &codes.SubOn : &codes.SubOff;
    default:
        return nullptr;
    }
}

// One pass, so that a user code which itself looks like a code ("/i1" as BoldOn) is written
// as given rather than replaced again.
QString ToUserCodes(const QString &text, const OutputCodes &codes)
{
    QString result;
    result.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype copied = 0;
    for (qsizetype i = text.indexOf(u'/'); i >= 0 && i + 2 < n; i = text.indexOf(u'/', i + 1)) {
        const QString *userCode = UserCodeFor(codes, text[i + 1], text[i + 2]);
        if (!userCode)
            continue;
        result.append(QStringView(text).mid(copied, i - copied));
        result.append(*userCode);
        copied = i + 3;
        i = copied - 1;
    }
    result.append(QStringView(text).mid(copied));
    return result;
}

// Translation text reaches the RTF as its author wrote it, control words and groups
// included, but never so that it could break the document around it.
QString RestoreTranslationMarkers(QString rtf)
{
    const qsizetype sizeBefore = rtf.size();
    rtf.replace(BackslashMarker, QStringLiteral("\\"));
    rtf.replace(LeftBraceMarker, QStringLiteral("{"));
    rtf.replace(RightBraceMarker, QStringLiteral("}"));
    return rtf.size() == sizeBefore ? rtf : RtfFragment::WellFormed(rtf);
}

} // namespace

FormattingConverter::Target FormattingConverter::TargetFor(int mode, bool preview)
{
    if (preview)
        return Target::Preview;
    return mode <= PresetRtfTabs ? Target::Rtf : Target::UserCodes;
}

FormattingConverter::FormattingConverter(Target target, OutputCodes codes, bool translateForRtf)
    : m_target(target)
    , m_codes(std::move(codes))
    , m_translateForRtf(translateForRtf)
{
}

QString FormattingConverter::Convert(const QString &text) const
{
    switch (m_target) {
    case Target::Preview:
        // The preview draws the formatted-text codes itself.
        return text;
    case Target::UserCodes:
        return ToUserCodes(WithoutSortCodes(text), m_codes);
    case Target::Rtf:
        break;
    }
    const QString rtf = IndexRtf().Convert(WithoutSortCodes(text));
    return m_translateForRtf ? RestoreTranslationMarkers(rtf) : rtf;
}

QString FormattingConverter::ProtectForRtf(const QString &translation)
{
    QString protectedText;
    protectedText.reserve(translation.size() + 16);
    for (const QChar c : translation) {
        if (c == u'\\')
            protectedText.append(BackslashMarker);
        else if (c == u'{')
            protectedText.append(LeftBraceMarker);
        else if (c == u'}')
            protectedText.append(RightBraceMarker);
        else
            protectedText.append(c);
    }
    return protectedText;
}

} // namespace tav
