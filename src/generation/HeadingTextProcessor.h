#pragma once

#include "text/SortSettings.h"

#include <QList>
#include <QString>

namespace tav {

class FormattingConverter;
struct IndexStyle;
struct LevelStyle;

// Turns a heading as stored into the text of its output line: translation table, capitals
// of the level, output codes, and the level's bold, italic and underline.
class HeadingTextProcessor
{
public:
    // protectTranslations: translations reach RTF output unescaped (the "TranslateForRTF"
    // setting on an RTF run); escapeHtml: record text is escaped for the HTML preset.
    HeadingTextProcessor(const IndexStyle &style, const FormattingConverter &converter,
        const QList<Translation> &translations, bool protectTranslations, bool escapeHtml);

    // text at heading level 0-3.
    QString ProcessEntry(const QString &text, int level) const;
    // Every translation-table text replaced by its translation, rows in table order.
    QString HandleTranslations(const QString &text) const;
    // Wraps text in the bold, italic and underline codes of the output that levelStyle asks
    // for, in this order.
    QString ApplyLevelAttributes(const QString &text, const LevelStyle &levelStyle) const;

private:
    struct AttributeCodes
    {
        QString On;
        QString Off;
    };

    const IndexStyle &m_style;
    const FormattingConverter &m_converter;
    QList<Translation> m_translations;
    bool m_escapeHtml;
    AttributeCodes m_bold;
    AttributeCodes m_italic;
    AttributeCodes m_underline;
};

} // namespace tav
