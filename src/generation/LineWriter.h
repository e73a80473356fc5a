#pragma once

#include "generation/AffixChooser.h"
#include "generation/FinalLine.h"

#include <QString>

#include <array>

namespace tav {

class HeadingTextProcessor;
class RtfLevelCodes;
struct IndexStyle;

// Writes the output lines of a file run in order: before each line the suffix that closes
// the previous one and the line's prefix, the alphabet separator in front of a new letter
// group, then the line and the suffix after it. Line ends come only from paragraph ends and
// the new-line markers of prefixes and suffixes.
class LineWriter
{
public:
    struct Paragraphs
    {
        QString Start; // "\pard\plain " for RTF, nothing for the text presets
        QString End; // "\par " and the line end for RTF, the line end alone otherwise
    };

    LineWriter(const IndexStyle &style, const RtfLevelCodes &levelCodes,
        const HeadingTextProcessor &headings, const Paragraphs &paragraphs,
        bool moveCommasInsideQuotes);

    // Appends line, with everything that goes before and after it, to out.
    void Write(const FinalLine &line, QString &out);

    // Commas and full stops after a closing quotation mark go inside it.
    static QString MoveCommasInsideQuotes(const QString &text);

private:
    // Each new-line marker becomes a paragraph break into the style of the line's level.
    QString ConvertNewLines(const QString &affix, int level, bool &newLineWritten) const;
    const QString &LevelCodes(int level) const;
    // The alphabet separator a new letter group starts with; true when it took the place of
    // the line's prefix.
    bool ProcessSeparators(const FinalLine &line, QString &out);
    QString SeparatorText(const QString &letter) const;

    const IndexStyle &m_style;
    const RtfLevelCodes &m_levelCodes;
    const HeadingTextProcessor &m_headings;
    Paragraphs m_paragraphs;
    bool m_moveCommas;
    AffixChooser m_affixes;
    FinalLine m_previous; // line 0 before the first line: level 0, nothing on it
    bool m_first = true;
    bool m_newLineWritten = false;
    QString m_lastLetter;
    // What a new-line marker becomes at each heading level, made once for the whole run.
    std::array<QString, 4> m_paragraphBreaks;
};

} // namespace tav
