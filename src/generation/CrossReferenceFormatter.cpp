/*
 * Builds the text of a heading's cross-reference from the style's per-column parts. Choose takes
 * the See part when there are see targets and the SeeAlso part otherwise, together with this run's
 * placement. Reference wraps the emphasised see word and the targets in that part's prefix and
 * suffix. ProcessFirstLastXrefs puts the reference before or after the locators, OwnLinePlacement
 * and OwnLineText serve references on a line of their own, and ProcessOrphanXrefs builds the
 * merged form from the column's orphan settings.
 */
#include "generation/CrossReferenceFormatter.h"

#include "generation/FormattingConverter.h"
#include "generation/HtmlAnchors.h"
#include "generation/HtmlText.h"
#include "generation/IndexStyle.h"

namespace tav {

namespace {

// Punctuation around the see word stays outside its emphasis.
bool IsWordPunctuation(QChar c)
{
    // These characters and spaces are trimmed from both ends of the see word before emphasis, so
    // "See also:" is emphasised as "See also" and the colon stays plain.
    static const QString Set = QStringLiteral(" .:;-)(*&^%$#@!{}[]|\\/?<>~`");
    return Set.contains(c);
}

QString Emphasis(const QString &middle, int format)
{
    // Any other format returns the word unchanged; the attribute codes used here become output
    // codes only when FormatXref passes the whole text through the converter.
    switch (format) {
    case XrefItalics:
        return QStringLiteral("/i1") + middle + QStringLiteral("/i0");
    case XrefUnderline:
        return QStringLiteral("/u1") + middle + QStringLiteral("/u0");
    case XrefBold:
        return QStringLiteral("/b1") + middle + QStringLiteral("/b0");
    default:
        return middle;
    }
}

} // namespace

CrossReferenceFormatter::CrossReferenceFormatter(const IndexStyle &style,
    const std::array<int, 2> &seePlacements, const std::array<int, 2> &seeAlsoPlacements,
    const FormattingConverter &converter, const HtmlAnchors *anchors, bool escapeHtml)
    : m_style(style)
    , m_seePlacements(seePlacements)
    , m_seeAlsoPlacements(seeAlsoPlacements)
    , m_converter(converter)
    , m_anchors(anchors)
    , m_escapeHtml(escapeHtml)
{
}

QString CrossReferenceFormatter::FormatXref(const QString &word, int level, Kind kind) const
{
    const XrefStyle &column = m_style.Xrefs[size_t(Column(level))];
    const XrefPart &part = kind == Kind::See ? column.See : column.SeeAlso;
    qsizetype start = 0;
    while (start < word.size() && IsWordPunctuation(word[start]))
        ++start;
    qsizetype end = word.size();
    while (end > start && IsWordPunctuation(word[end - 1]))
        --end;
    return m_converter.Convert(
        word.left(start) + Emphasis(word.mid(start, end - start), part.Format) + word.mid(end));
}

QString CrossReferenceFormatter::CombineTargets(const QStringList &targets) const
{
    // Without anchors the targets are joined first and converted as one text. With anchors each
    // target is converted on its own, so that each linked target can be wrapped separately.
    if (!m_anchors)
        return m_converter.Convert(targets.join(QStringLiteral("; ")));
    QStringList joined;
    joined.reserve(targets.size());
    for (const QString &target : targets) {
        const QString text = m_converter.Convert(m_escapeHtml ? HtmlText::Escape(target) : target);
        // The link is looked up by the raw target text, while the escaped and converted text is
        // what gets shown.
        joined.append(m_anchors->IsLinked(target) ? HtmlText::Link(target, text) : text);
    }
    return joined.join(QStringLiteral("; "));
}

QString CrossReferenceFormatter::CombineSeeXrefs(const QStringList &targets) const
{
    return CombineTargets(targets);
}

QString CrossReferenceFormatter::CombineSeeAlsoXrefs(const QStringList &targets) const
{
    return CombineTargets(targets);
}

CrossReferenceFormatter::Choice CrossReferenceFormatter::Choose(
    int level, const QString &see, const QString &seeAlso) const
{
    const int column = Column(level);
    const XrefStyle &style = m_style.Xrefs[size_t(column)];
    // See wins over see also when a heading has both. The Choice points at the caller's target
    // string, so it is valid only while that string lives.
    if (!see.isEmpty())
        return { &style.See, Kind::See, m_seePlacements[size_t(column)], &see };
    if (!seeAlso.isEmpty())
        return { &style.SeeAlso, Kind::SeeAlso, m_seeAlsoPlacements[size_t(column)], &seeAlso };
    return {};
}

QString CrossReferenceFormatter::Reference(const Choice &choice, int level) const
{
    return m_converter.Convert(choice.Part->Prefix)
        + FormatXref(choice.Part->Text, level, choice.PartKind) + *choice.Targets
        + m_converter.Convert(choice.Part->Suffix);
}

QString CrossReferenceFormatter::ProcessFirstLastXrefs(const QString &heading,
    const QString &locators, int level, const QString &see, const QString &seeAlso) const
{
    const Choice choice = Choose(level, see, seeAlso);
    if (!choice.Part)
        return heading + locators;
    switch (choice.Placement) {
    case XrefFirst:
        return heading + Reference(choice, level) + locators;
    case XrefLast:
        return heading + locators + Reference(choice, level);
    // With a Top or Bottom placement the heading line carries no reference; the reference comes
    // from OwnLineText as a separate line.
    default:
        return heading + locators;
    }
}

int CrossReferenceFormatter::OwnLinePlacement(
    int level, const QString &see, const QString &seeAlso) const
{
    const Choice choice = Choose(level, see, seeAlso);
    return choice.Part ? choice.Placement : XrefFirst;
}

QString CrossReferenceFormatter::OwnLineText(
    int level, const QString &see, const QString &seeAlso) const
{
    const Choice choice = Choose(level, see, seeAlso);
    return choice.Part ? Reference(choice, level) : QString();
}

int CrossReferenceFormatter::OrphanPlacement(int level) const
{
    return m_style.Xrefs[size_t(Column(level))].OrphanPlacement;
}

QString CrossReferenceFormatter::ProcessOrphanXrefs(
    const QString &heading, const QString &locators, int level, const QString &seeAlso) const
{
    const XrefStyle &column = m_style.Xrefs[size_t(Column(level))];
    const QString reference = m_converter.Convert(column.OrphanPrefix)
        + FormatXref(column.SeeAlso.Text, level, Kind::SeeAlso) + seeAlso
        + m_converter.Convert(column.OrphanSuffix);
    if (column.OrphanPlacement == OrphanFirst)
        return heading + reference + locators;
    // When the reference is placed last, the locators get the page reference leader in front of
    // them. Without locators the leader is left out, so the reference follows the heading
    // directly.
    const QString leader = locators.isEmpty()
        ? QString()
        : m_converter.Convert(m_style.PageReferenceLeader) + locators;
    return heading + leader + reference;
}

} // namespace tav
