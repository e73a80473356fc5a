#pragma once

#include <QString>

namespace tav {

struct FinalLine;
struct IndexStyle;
struct LevelStyle;

// Chooses the prefix and suffixes of output lines from the level styles: the first
// candidate whose condition holds for the line and its neighbour wins. The conditions are
// what turn one set of lines into an indented or a run-on index.
class AffixChooser
{
public:
    explicit AffixChooser(const IndexStyle &style);

    // The level style of a line; a cross-reference line below a Sub3 heading uses Sub3's.
    const LevelStyle &StyleOf(int level) const;

    // The prefix of line after previous; newLineWritten is the writer's new-line flag.
    QString Prefix(const FinalLine &line, const FinalLine &previous, bool newLineWritten) const;
    // The suffix written right after line (AddSuffixTest2).
    QString SuffixAfterLine(const FinalLine &line) const;
    // The suffix that closes previous once the next line is known (AddSuffixTest1).
    QString SuffixBeforeNext(const FinalLine &previous, const FinalLine &next) const;

    // Replaces every new-line marker "\nl" of a prefix or suffix by lineBreak and sets
    // newLineWritten when there was one.
    static QString ConvertNewLines(
        const QString &affix, const QString &lineBreak, bool &newLineWritten);
    // The affix without its first new-line marker.
    static QString WithoutFirstNewLine(const QString &affix);

private:
    static bool PrefixConditionHolds(
        int condition, const FinalLine &line, const FinalLine &previous, bool newLineWritten);
    static bool LocatorTestHolds(int test, const FinalLine &previous);

    const IndexStyle &m_style;
};

} // namespace tav
