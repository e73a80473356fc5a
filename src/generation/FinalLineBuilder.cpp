/*
 * Turns sorted index rows into finished output lines, one row behind the input. AddRow builds the
 * held row's lines once the next row is known, and Finish builds the last row's lines. BuildLines
 * first writes out any held bottom references at its level or deeper, then writes the heading line
 * with its locators and inline references, or with a merged orphan reference. An own-line
 * reference is either added at once (Top) or held in m_pending (Bottom). m_completeLines marks
 * where the current main heading began, so TakeCompleteLines hands out only whole groups.
 */
#include "generation/FinalLineBuilder.h"

#include "generation/CrossReferenceFormatter.h"
#include "generation/FormattingConverter.h"
#include "generation/HeadingTextProcessor.h"
#include "generation/HtmlAnchors.h"
#include "generation/IndexStyle.h"
#include "generation/LocatorListFormatter.h"
#include "text/LetterGroups.h"
#include "text/Sorting.h"

#include <iterator>

namespace tav {

namespace {

constexpr int DeepestHeadingLevel = 3;

size_t CodeSlot(int level)
{
    // A cross-reference line below a Sub3 heading has no codes of its own; it takes Sub3's.
    return size_t(qBound(0, level, DeepestHeadingLevel));
}

// The letter a character files under when letters are compared as text: accented letters
// under their base letter, ligatures and special letters under the letter they start with.
QChar FilingLetter(QChar c)
{
    if (c >= u'a' && c <= u'z')
        return c;
    // Digits and symbols below 0x80 file under no letter; upper-case ASCII never reaches here
    // because the caller lower-cases first.
    if (c.unicode() < 0x80)
        return {};
    // Compatibility decomposition splits an accented letter into its base letter plus combining
    // marks; for example, "é" becomes "e" plus an accent, and the first character is used.
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_KD);
    const QChar base = decomposed.isEmpty() ? QChar() : decomposed[0].toLower();
    if (base >= u'a' && base <= u'z')
        return base;
    switch (c.unicode()) {
    case 0x00DF: // sharp s
        return u's';
    case 0x00E6: // ae
        return u'a';
    case 0x00F0: // eth
    case 0x0111: // d with stroke
        return u'd';
    case 0x00F8: // o with stroke
    case 0x0153: // oe
        return u'o';
    case 0x00FE: // thorn
        return u't';
    case 0x0131: // dotless i
        return u'i';
    case 0x0142: // l with stroke
        return u'l';
    default:
        return {};
    }
}

} // namespace

FinalLineBuilder::FinalLineBuilder(const IndexStyle &style, const Sorting &sorting,
    const HeadingTextProcessor &headings, LocatorListFormatter &locators,
    const CrossReferenceFormatter &xrefs, const FormattingConverter &converter,
    HtmlAnchors *anchors, const Options &options)
    : m_sorting(sorting)
    , m_headings(headings)
    , m_locators(locators)
    , m_xrefs(xrefs)
    , m_anchors(anchors)
    , m_options(options)
{
    // With level codes off, both arrays stay empty strings, so ApplyUserCoding returns the text
    // unchanged.
    if (!m_options.LevelCodes)
        return;
    const OutputCodes &codes = style.Codes;
    const std::array<const QString *, 4> on
        = { &codes.MainOn, &codes.Sub1On, &codes.Sub2On, &codes.Sub3On };
    const std::array<const QString *, 4> off
        = { &codes.MainOff, &codes.Sub1Off, &codes.Sub2Off, &codes.Sub3Off };
    for (size_t level = 0; level < 4; ++level) {
        m_levelOn[level] = converter.Convert(*on[level]);
        m_levelOff[level] = converter.Convert(*off[level]);
    }
}

QString FinalLineBuilder::ApplyUserCoding(const QString &text, int level) const
{
    return m_levelOn[CodeSlot(level)] + text + m_levelOff[CodeSlot(level)];
}

QString FinalLineBuilder::DetermineSepLetter(const QString &heading) const
{
    // The group is decided by the first sort field, with its format codes removed and lower-cased;
    // an empty field gives no separator letter.
    const QString sortForm
        = m_sorting.SortHeadingField(SortCodes::RemoveFormatCodes(heading), 0).toLower();
    if (sortForm.isEmpty())
        return {};
    const QString &language = m_sorting.Settings().language;
    // Without a language, Latin letters group through FilingLetter, and letters of other alphabets
    // fall through to LetterGroups with the empty language.
    if (language.isEmpty()) {
        const QChar letter = FilingLetter(sortForm[0]);
        if (!letter.isNull())
            return QString(letter);
        // Greek, Cyrillic and the other alphabets past "z" group by their own letters.
        if (sortForm[0].unicode() < 0x80 || !sortForm[0].isLetter())
            return {};
    }
    const auto groups = LetterGroups::For(language);
    return groups ? groups->GroupOf(sortForm) : QString();
}

bool FinalLineBuilder::IsOrphanCandidate(const IndexRow &row, const IndexRow *next) const
{
    if (row.SeeAlsoRefs.isEmpty() || m_xrefs.OrphanPlacement(row.Level) == OrphanDont)
        return false;
    // A see also reference is an orphan only when no subheading one level deeper comes next. For
    // example, a Sub1 row followed by a Sub2 row keeps its reference, but a Sub1 row followed by
    // another Sub1 row, or by nothing, becomes an orphan.
    return !next || next->Level != row.Level + 1;
}

void FinalLineBuilder::AddXrefLine(const PendingXrefLine &xref, bool top)
{
    FinalLine line;
    line.Record = xref.Record;
    line.Bookmark = xref.Bookmark;
    line.Level = xref.Level;
    line.Text = ApplyUserCoding(xref.Text, xref.Level);
    line.IsXref = true;
    line.IsTopXref = top;
    m_lines.push_back(std::move(line));
}

void FinalLineBuilder::ReleasePending(int fromLevel)
{
    // Held lines are released deepest first, so a Sub2 heading's held line lands before its Sub1
    // parent's and the nesting is kept.
    for (int level = DeepestHeadingLevel; level >= fromLevel; --level) {
        std::optional<PendingXrefLine> &slot = m_pending[size_t(level)];
        if (slot) {
            AddXrefLine(*slot, false);
            slot.reset();
        }
    }
}

void FinalLineBuilder::AddRow(IndexRow &&row)
{
    if (m_heldRow)
        BuildLines(*m_heldRow, &row);
    m_heldRow = std::move(row);
}

void FinalLineBuilder::Finish()
{
    if (m_heldRow)
        BuildLines(*m_heldRow, nullptr);
    m_heldRow.reset();
    ReleasePending(0);
    m_completeLines = m_lines.size();
}

std::vector<FinalLine> FinalLineBuilder::TakeCompleteLines()
{
    std::vector<FinalLine> complete;
    if (m_completeLines == m_lines.size()) {
        complete.swap(m_lines);
    } else {
        const auto end = m_lines.begin() + qsizetype(m_completeLines);
        complete.assign(std::make_move_iterator(m_lines.begin()), std::make_move_iterator(end));
        // The incomplete tail, which is the current main heading's group, stays behind for later
        // rows to extend.
        m_lines.erase(m_lines.begin(), end);
    }
    m_completeLines = 0;
    return complete;
}

void FinalLineBuilder::BuildLines(IndexRow &row, const IndexRow *next)
{
    // Levels outside 0 to 3 are clamped, which keeps m_pending and the code slots in range.
    const int level = qBound(0, row.Level, DeepestHeadingLevel);
    // A new heading ends the subheadings of any heading at its level or deeper, so those headings'
    // bottom references must be written before it.
    ReleasePending(level);
    // Every line so far belongs to an earlier main heading.
    if (level == 0)
        m_completeLines = m_lines.size();
    row.OrphanCandidate = IsOrphanCandidate(row, next);

    FinalLine line;
    line.Record = row.Record;
    line.Bookmark = row.Bookmark;
    line.Level = level;
    if (!m_options.Preview && level == 0)
        line.SepLetter = DetermineSepLetter(row.Text);
    QString heading = m_headings.ProcessEntry(row.Text, level);
    if (m_anchors)
        heading.prepend(m_anchors->TakeAnchor(row.Text));
    const QString locators = m_locators.Format(row.Locators, row.OrphanCandidate);
    line.HasLocators = !locators.isEmpty();
    const QString seeAlso
        = row.SeeAlsoRefs.isEmpty() ? QString() : m_xrefs.CombineSeeAlsoXrefs(row.SeeAlsoRefs);
    // An orphan row gets a single line with the reference merged in and never gets an own-line
    // reference, whatever the placement.
    if (row.OrphanCandidate) {
        line.Text
            = ApplyUserCoding(m_xrefs.ProcessOrphanXrefs(heading, locators, level, seeAlso), level);
        line.IsXref = true;
        line.IsOrphanXref = true;
        m_lines.push_back(std::move(line));
        return;
    }
    const QString see = row.SeeRefs.isEmpty() ? QString() : m_xrefs.CombineSeeXrefs(row.SeeRefs);
    line.Text = ApplyUserCoding(
        m_xrefs.ProcessFirstLastXrefs(heading, locators, level, see, seeAlso), level);
    m_lines.push_back(std::move(line));

    const int placement = m_xrefs.OwnLinePlacement(level, see, seeAlso);
    if (placement != XrefTop && placement != XrefBottom)
        return;
    // The own reference line sits one level below its heading; for example, a main heading's
    // reference line is at level 1.
    PendingXrefLine xref { row.Record, row.Bookmark, m_xrefs.OwnLineText(level, see, seeAlso),
        level + 1 };
    if (placement == XrefTop)
        AddXrefLine(xref, true);
    else
        m_pending[size_t(level)] = std::move(xref);
}

void FinalLineBuilder::FindLowestLevels(std::vector<FinalLine> &lines)
{
    const size_t end = lines.size();
    size_t group = 0;
    while (group < end) {
        size_t stop = group + 1;
        int lowest = lines[group].Level;
        // A group runs from a line up to just before the next level-0 line. For levels 0, 1, 2, 1,
        // 0, the first four lines get Lowest 2.
        for (; stop < end && lines[stop].Level != 0; ++stop)
            lowest = qMax(lowest, lines[stop].Level);
        for (size_t i = group; i < stop; ++i)
            lines[i].Lowest = lowest;
        group = stop;
    }
}

} // namespace tav
