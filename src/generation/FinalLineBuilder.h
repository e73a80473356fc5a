#pragma once

#include "generation/FinalLine.h"
#include "generation/IndexRow.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tav {

class CrossReferenceFormatter;
class FormattingConverter;
class HeadingTextProcessor;
class HtmlAnchors;
class LocatorListFormatter;
class Sorting;
struct IndexStyle;

// Turns heading rows into output lines: the heading with its locators and inline
// references, the cross-reference lines placed at the top or held back to the bottom of the
// heading's subheadings, and merged orphan references; then the level codes of each line.
// Rows come in one at a time; a row becomes lines once the row after it is known, since
// that decides whether its see also reference is an orphan.
class FinalLineBuilder
{
public:
    struct Options
    {
        bool Preview = false; // no separator letters
        bool LevelCodes = true; // MainOn ... Sub3Off around every line
    };

    // anchors: null unless the output is HTML with anchors in front of referenced headings.
    FinalLineBuilder(const IndexStyle &style, const Sorting &sorting,
        const HeadingTextProcessor &headings, LocatorListFormatter &locators,
        const CrossReferenceFormatter &xrefs, const FormattingConverter &converter,
        HtmlAnchors *anchors, const Options &options);

    void AddRow(IndexRow &&row);
    // Turns the last row into lines and appends the cross-reference lines still held back.
    void Finish();

    // Moves out the lines that form whole main-heading groups: later rows add nothing to
    // them, so they can be written now. After Finish that is every line.
    std::vector<FinalLine> TakeCompleteLines();

    // Sets Lowest on every line: the deepest level of its main-heading group. Lines before
    // the first main heading form a group of their own.
    static void FindLowestLevels(std::vector<FinalLine> &lines);

    QString ApplyUserCoding(const QString &text, int level) const;
    // The letter group of a heading, lower-cased: "a" to "z" and the letters of other
    // alphabets, or under a language its own groups; empty for digits and symbols.
    QString DetermineSepLetter(const QString &heading) const;

private:
    struct PendingXrefLine
    {
        qint32 Record = 0;
        QString Bookmark;
        QString Text; // before the level codes
        int Level = 0;
    };

    bool IsOrphanCandidate(const IndexRow &row, const IndexRow *next) const;
    void BuildLines(IndexRow &row, const IndexRow *next);
    void ReleasePending(int fromLevel);
    void AddXrefLine(const PendingXrefLine &xref, bool top);

    const Sorting &m_sorting;
    const HeadingTextProcessor &m_headings;
    LocatorListFormatter &m_locators;
    const CrossReferenceFormatter &m_xrefs;
    HtmlAnchors *m_anchors;
    Options m_options;
    std::array<QString, 4> m_levelOn;
    std::array<QString, 4> m_levelOff;
    std::array<std::optional<PendingXrefLine>, 4> m_pending;
    std::optional<IndexRow> m_heldRow;
    std::vector<FinalLine> m_lines;
    size_t m_completeLines = 0;
};

} // namespace tav
