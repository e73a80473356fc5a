#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace tav {

class FormattingConverter;
class HtmlAnchors;
struct IndexStyle;
struct XrefPart;

// Writes the see and see also references of a heading: the see word with its emphasis, the
// joined targets (links in HTML), and the placement on the heading's line, on a line of its
// own, or merged as an orphan. Column 0 serves main headings, column 1 subheadings; a heading
// with see targets uses only its See part.
class CrossReferenceFormatter
{
public:
    enum class Kind { See, SeeAlso };

    // seePlacements and seeAlsoPlacements: the XrefPlacement of each column for this run.
    // anchors: null unless the output is HTML, whose targets become links; escapeHtml: the
    // target text is escaped (a file, not the preview, which draws text as it is).
    CrossReferenceFormatter(const IndexStyle &style, const std::array<int, 2> &seePlacements,
        const std::array<int, 2> &seeAlsoPlacements, const FormattingConverter &converter,
        const HtmlAnchors *anchors, bool escapeHtml);

    // The see word of the part for the heading level, in output codes.
    QString FormatXref(const QString &word, int level, Kind kind) const;
    // The targets joined with "; ", in output codes.
    QString CombineSeeXrefs(const QStringList &targets) const;
    QString CombineSeeAlsoXrefs(const QStringList &targets) const;

    // heading and locators already in output codes; see and seeAlso the joined targets.
    QString ProcessFirstLastXrefs(const QString &heading, const QString &locators, int level,
        const QString &see, const QString &seeAlso) const;
    QString ProcessOrphanXrefs(
        const QString &heading, const QString &locators, int level, const QString &seeAlso) const;

    // The placement of the part the heading uses (XrefFirst when it has no references) and,
    // for Top and Bottom, the text of the reference's own line.
    int OwnLinePlacement(int level, const QString &see, const QString &seeAlso) const;
    QString OwnLineText(int level, const QString &see, const QString &seeAlso) const;

    // The orphan merge setting of the heading level's column.
    int OrphanPlacement(int level) const;

private:
    struct Choice
    {
        const XrefPart *Part = nullptr;
        Kind PartKind = Kind::See;
        int Placement = 0;
        const QString *Targets = nullptr;
    };

    static int Column(int level) { return level == 0 ? 0 : 1; }
    Choice Choose(int level, const QString &see, const QString &seeAlso) const;
    QString Reference(const Choice &choice, int level) const;
    QString CombineTargets(const QStringList &targets) const;

    const IndexStyle &m_style;
    std::array<int, 2> m_seePlacements;
    std::array<int, 2> m_seeAlsoPlacements;
    const FormattingConverter &m_converter;
    const HtmlAnchors *m_anchors;
    bool m_escapeHtml;
};

} // namespace tav
