#include "generation/LineWriter.h"

#include "generation/HeadingTextProcessor.h"
#include "generation/IndexStyle.h"
#include "generation/RtfLevelCodes.h"

#include <array>

namespace tav {

namespace {

// Indexes of the level codes: the separator, then Main to Sub3 at heading level + 1.
constexpr int SeparatorCodes = 0;
constexpr int MainLevel = 0;

} // namespace

LineWriter::LineWriter(const IndexStyle &style, const RtfLevelCodes &levelCodes,
    const HeadingTextProcessor &headings, const Paragraphs &paragraphs, bool moveCommasInsideQuotes)
    : m_style(style)
    , m_levelCodes(levelCodes)
    , m_headings(headings)
    , m_paragraphs(paragraphs)
    , m_moveCommas(moveCommasInsideQuotes)
    , m_affixes(style)
{
    for (int level = 0; level < int(m_paragraphBreaks.size()); ++level)
        m_paragraphBreaks[size_t(level)] = paragraphs.End + paragraphs.Start + LevelCodes(level);
}

QString LineWriter::MoveCommasInsideQuotes(const QString &text)
{
    // The straight quote also as HTML writes it, since record text is escaped there.
    static const std::array<QString, 4> Quotes = { QStringLiteral("\""), QString(QChar(0x201D)),
        QString(QChar(0x2019)), QStringLiteral("&quot;") };
    QString result = text;
    for (const QChar mark : { u',', u'.' }) {
        for (const QString &quote : Quotes)
            result.replace(quote + mark, mark + quote);
    }
    return result;
}

const QString &LineWriter::LevelCodes(int level) const
{
    // A cross-reference line below a Sub3 heading is laid out in Sub3's style.
    return m_levelCodes[qBound(0, level, 3) + 1];
}

QString LineWriter::ConvertNewLines(const QString &affix, int level, bool &newLineWritten) const
{
    return AffixChooser::ConvertNewLines(
        affix, m_paragraphBreaks[size_t(qBound(0, level, 3))], newLineWritten);
}

QString LineWriter::SeparatorText(const QString &letter) const
{
    const LevelStyle &separatorStyle = m_style.Levels[IndexStyle::SeparatorLevel];
    const QString shown
        = separatorStyle.AllCaps || separatorStyle.InitCaps ? letter.toUpper() : letter;
    return m_style.Codes.SepStart + m_headings.ApplyLevelAttributes(shown, separatorStyle)
        + m_style.Codes.SepStop;
}

bool LineWriter::ProcessSeparators(const FinalLine &line, QString &out)
{
    const QString &start = m_paragraphs.Start;
    const QString &end = m_paragraphs.End;
    QString shortened;
    if (!line.SepLetter.isEmpty() && line.SepLetter != m_lastLetter) {
        m_lastLetter = line.SepLetter;
        // The break in front of the separator replaces the prefix's first new line; the flag
        // of this choice is the separator's own.
        bool newLineWritten = false;
        shortened = ConvertNewLines(
            AffixChooser::WithoutFirstNewLine(m_affixes.Prefix(line, m_previous, newLineWritten)),
            line.Level, newLineWritten);
        if (m_style.IncludeSeparators) {
            if (m_first)
                out += start;
            else if (m_style.SpaceBeforeSeparator)
                out += end + start + LevelCodes(MainLevel) + end + start;
            else
                out += end + start;
            out += m_levelCodes[SeparatorCodes] + SeparatorText(line.SepLetter) + end + start
                + LevelCodes(MainLevel) + shortened;
            return true;
        }
        if (m_style.SpaceBeforeSeparator) {
            out += (m_first ? start : end + start) + LevelCodes(MainLevel) + shortened;
            return false;
        }
    }
    if (m_first)
        out += LevelCodes(MainLevel) + shortened;
    return false;
}

void LineWriter::Write(const FinalLine &line, QString &out)
{
    QString prefix;
    bool separatorWritten = false;
    if (m_first && line.Level != 0) {
        // An index can open below a main heading (records without a main heading); its
        // first paragraph still needs that level's style, as a main heading gets Main's.
        out += LevelCodes(line.Level);
    } else if (!m_first) {
        out += ConvertNewLines(
            m_affixes.SuffixBeforeNext(m_previous, line), line.Level, m_newLineWritten);
        prefix = ConvertNewLines(
            m_affixes.Prefix(line, m_previous, m_newLineWritten), line.Level, m_newLineWritten);
    }
    if (line.Level == 0)
        separatorWritten = ProcessSeparators(line, out);
    if (!separatorWritten)
        out += prefix;
    out += m_moveCommas ? MoveCommasInsideQuotes(line.Text) : line.Text;
    out += ConvertNewLines(m_affixes.SuffixAfterLine(line), line.Level, m_newLineWritten);

    m_previous.Level = line.Level;
    m_previous.HasLocators = line.HasLocators;
    m_previous.IsXref = line.IsXref;
    m_first = false;
}

} // namespace tav
