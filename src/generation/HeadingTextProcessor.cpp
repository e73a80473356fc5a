/*
 * Prepares heading text for output. The constructor keeps the usable translation rows, protecting
 * them for RTF when asked, and picks the bold, italic and underline codes for the converter's
 * target. ProcessEntry then applies translations, the level's capitals, HTML escaping, code
 * conversion and the level attributes, in that order.
 */
#include "generation/HeadingTextProcessor.h"

#include "generation/FormattingConverter.h"
#include "generation/HtmlText.h"
#include "generation/IndexStyle.h"
#include "text/TextSubs.h"

namespace tav {

HeadingTextProcessor::HeadingTextProcessor(const IndexStyle &style,
    const FormattingConverter &converter, const QList<Translation> &translations,
    bool protectTranslations, bool escapeHtml)
    : m_style(style)
    , m_converter(converter)
    , m_escapeHtml(escapeHtml)
{
    for (const Translation &row : translations) {
        // An empty text would match between every two characters.
        if (row.text.isEmpty())
            continue;
        // The protected copy is what is stored, so every later replacement inserts the protected
        // form.
        Translation prepared = row;
        // The conversion keeps protected translation text from breaking the document.
        if (protectTranslations)
            prepared.translation = FormattingConverter::ProtectForRtf(row.translation);
        m_translations.append(prepared);
    }

    const OutputCodes &codes = style.Codes;
    // The preview keeps the slash codes it draws itself, and user-code outputs take the style's
    // own codes. RTF uses control words whose trailing space ends the word before the heading
    // text.
    switch (converter.OutputTarget()) {
    case FormattingConverter::Target::Preview:
        m_bold = { QStringLiteral("/b1"), QStringLiteral("/b0") };
        m_italic = { QStringLiteral("/i1"), QStringLiteral("/i0") };
        m_underline = { QStringLiteral("/u1"), QStringLiteral("/u0") };
        break;
    case FormattingConverter::Target::UserCodes:
        m_bold = { codes.BoldOn, codes.BoldOff };
        m_italic = { codes.ItalicOn, codes.ItalicOff };
        m_underline = { codes.UnderOn, codes.UnderOff };
        break;
    case FormattingConverter::Target::Rtf:
        m_bold = { QStringLiteral("\\b1 "), QStringLiteral("\\b0 ") };
        m_italic = { QStringLiteral("\\i1 "), QStringLiteral("\\i0 ") };
        m_underline = { QStringLiteral("\\ul1 "), QStringLiteral("\\ul0 ") };
        break;
    }
}

QString HeadingTextProcessor::HandleTranslations(const QString &text) const
{
    QString result = text;
    // Rows are applied one after another over the running result, so a later row can match text
    // that an earlier row inserted.
    for (const Translation &row : m_translations)
        result.replace(row.text, row.translation);
    return result;
}

QString HeadingTextProcessor::ProcessEntry(const QString &text, int level) const
{
    // The level is clamped to 0-3 and shifted by one: level 0 uses Levels[1], 3 uses Levels[4], 7
    // also uses Levels[4], and -2 uses Levels[1].
    const LevelStyle &levelStyle = m_style.Levels[size_t(qBound(0, level, 3) + 1)];
    QString result = HandleTranslations(text);
    if (levelStyle.AllCaps)
        result = TextSubs::Uppercase(result, 0, 0);
    if (levelStyle.InitCaps)
        result = TextSubs::InitialCap(result);
    // Escaping comes after translation and capitals so their text is escaped too. It comes before
    // Convert so that the markup Convert produces is left intact.
    if (m_escapeHtml)
        result = HtmlText::Escape(result);
    // The attribute codes are already in output form, so they wrap the converted text rather than
    // passing through Convert.
    return ApplyLevelAttributes(m_converter.Convert(result), levelStyle);
}

QString HeadingTextProcessor::ApplyLevelAttributes(
    const QString &text, const LevelStyle &levelStyle) const
{
    QString result = text;
    // Each attribute wraps everything before it. With bold and italic both set on RTF, "x" becomes
    // "\i1 \b1 x\b0 \i0 ".
    if (levelStyle.Bold)
        result = m_bold.On + result + m_bold.Off;
    if (levelStyle.Italic)
        result = m_italic.On + result + m_italic.Off;
    if (levelStyle.Underline)
        result = m_underline.On + result + m_underline.Off;
    return result;
}

} // namespace tav
