/*
 * Writes a report as an RTF document. The constructor sets ten default paragraph styles and ten
 * colours, and the setters change them. OpenRTFFile then writes the document start, built from
 * those tables, the page setup and the column count, so all of these must be set before it. Later
 * style changes reach only the codes that WriteParagraph writes, not the stylesheet.
 * WriteParagraph converts formatted text with the shared report formatting and writes one
 * paragraph per call. CloseRTFFile closes the outer group and commits the output.
 */
#include "generation/RtfDoc.h"

#include "generation/RtfFormatting.h"
#include "generation/RtfPageBand.h"
#include "generation/RtfSection.h"
#include "generation/RtfTables.h"
#include "generation/RtfUnits.h"

namespace tav {

namespace {

// Paragraph framing handed to the page header and footer bands; WriteParagraph starts a body
// paragraph with the style codes alone.
const QString ParagraphStart = QStringLiteral("\\pard\\plain ");
const QString LineEnd = QStringLiteral("\r\n");
// WriteParagraph adds LineEnd after this again, so each body paragraph ends with two line ends in
// the file.
const QString ParagraphEnd = QStringLiteral("\\par ") + LineEnd;

// The colour words are protected as well: a report marks text for colour with them before
// the conversion.
const RtfFormatting &ReportRtf()
{
    // Built once on first use and shared by every RtfDoc; the font words open a group "{\fN " for
    // each digit 1 to 9, selecting font N of the font table.
    static const RtfFormatting formatting(
        { QStringLiteral("\\endash"), QStringLiteral("\\tab"), QStringLiteral("\\cf0 "),
            QStringLiteral("\\cf1 "), QStringLiteral("\\cf2 "), QStringLiteral("\\cf3 ") },
        [] {
            PairedCodes::FontWords words;
            // Index 0 stays empty, since "/f0" is the closing code and no font.
            for (int font = 1; font < int(words.size()); ++font)
                words[std::size_t(font)] = QStringLiteral("{\\f") + QString::number(font) + u' ';
            return words;
        }());
    return formatting;
}

RtfDocStyle DefaultStyle(const char *name, const char *font, float size)
{
    RtfDocStyle style;
    style.Name = QString::fromLatin1(name);
    style.FontName = QString::fromLatin1(font);
    style.FontSize = size;
    return style;
}

// E.g. Word("\\fs", 20) gives "\fs20".
QString Word(const QString &word, int value)
{
    return word + QString::number(value);
}

QString BorderWords(int borderType)
{
    switch (borderType) {
    case RtfDocStyle::ThinTop:
        return QStringLiteral("\\brdrt\\brdrs");
    case RtfDocStyle::ThickTop:
        return QStringLiteral("\\brdrt\\brdrth");
    case RtfDocStyle::ThinBottom:
        return QStringLiteral("\\brdrb\\brdrs");
    case RtfDocStyle::ThickBottom:
        return QStringLiteral("\\brdrb\\brdrth");
    // NoBorder and any unknown value write no border words.
    default:
        return QString();
    }
}

QString JustificationWord(int justification)
{
    switch (justification) {
    case RtfDocStyle::JustifyRight:
        return QStringLiteral("\\qr");
    case RtfDocStyle::JustifyCenter:
        return QStringLiteral("\\qc");
    case RtfDocStyle::JustifyFull:
        return QStringLiteral("\\qj");
    default:
        return QString();
    }
}

// Any alignment other than the two number positions leaves the band without a page number.
RtfPageBand::NumberPlace NumberPlace(int alignment)
{
    if (alignment == RtfPageSetup::NumberCentered)
        return RtfPageBand::NumberPlace::Centered;
    if (alignment == RtfPageSetup::NumberOutsideEdge)
        return RtfPageBand::NumberPlace::OutsideEdge;
    return RtfPageBand::NumberPlace::None;
}

} // namespace

RtfDoc::RtfDoc()
{
    const char *serif = "Times New Roman";
    // Style i is written with font i, so this order fixes which fonts "/f1" to "/f9" select;
    // styles 1 and 2 are the header and footer styles.
    m_styles[0] = DefaultStyle("Normal", serif, 10);
    m_styles[1] = DefaultStyle("Header", "Arial", 12);
    m_styles[1].Justification = RtfDocStyle::JustifyCenter;
    m_styles[2] = DefaultStyle("Footer", "Arial", 12);
    m_styles[2].Justification = RtfDocStyle::JustifyCenter;
    m_styles[3] = DefaultStyle("Indent First Line", serif, 10);
    m_styles[3].FirstLineIndent = 0.25f;
    m_styles[4] = DefaultStyle("Hanging Indent", serif, 10);
    m_styles[4].Indent = 0.25f;
    m_styles[4].FirstLineIndent = -0.25f;
    m_styles[5] = DefaultStyle("Indented", serif, 10);
    m_styles[5].Indent = 0.25f;
    m_styles[6] = DefaultStyle("Bulleted", serif, 10);
    m_styles[6].Indent = 0.5f;
    m_styles[6].FirstLineIndent = -0.5f;
    m_styles[7] = DefaultStyle("Numbered", serif, 10);
    m_styles[7].Indent = 0.5f;
    m_styles[7].FirstLineIndent = -0.5f;
    m_styles[8] = DefaultStyle("Justified", serif, 10);
    m_styles[8].Justification = RtfDocStyle::JustifyFull;
    m_styles[9] = DefaultStyle("Right Justified", serif, 10);
    m_styles[9].Justification = RtfDocStyle::JustifyRight;

    // Black, red, green, blue, magenta, cyan, yellow, white, black, black.
    m_colors = { 0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0xFFFFFF,
        0x000000, 0x000000 };
}

void RtfDoc::SetColumns(int columns)
{
    if (columns >= 1 && columns <= 8)
        m_columns = columns;
}

RtfDocStyle RtfDoc::Style(int index) const
{
    // Returns a copy; an index out of range gives a default style, which WriteParagraph treats as
    // not bulleted.
    return index >= 0 && index < StyleCount ? m_styles[std::size_t(index)] : RtfDocStyle();
}

void RtfDoc::SetStyle(int index, RtfDocStyle style)
{
    if (index < 0 || index >= StyleCount)
        return;
    // Whatever BorderType the given style carries is replaced by NoBorder; only SetBorderType sets
    // a border.
    style.BorderType = RtfDocStyle::NoBorder;
    m_styles[std::size_t(index)] = std::move(style);
}

int RtfDoc::Color(int index) const
{
    return index >= 0 && index < ColorCount ? m_colors[std::size_t(index)] : 0;
}

void RtfDoc::SetColor(int index, int color)
{
    if (index >= 0 && index < ColorCount)
        m_colors[std::size_t(index)] = color;
}

bool RtfDoc::OpenRTFFile(const QString &path)
{
    // m_open records the outcome, so WriteParagraph and CloseRTFFile do nothing after a failed
    // open.
    m_open = m_output.Open(path, GenerationOutput::Encoding::Rtf);
    if (m_open)
        m_output.Write(DocumentStart());
    return m_open;
}

void RtfDoc::WriteParagraph(const QString &text, int style)
{
    if (!m_open)
        return;
    const QString codes = StyleCodes(style);
    const QString converted = ConvertFormatting(text);
    if (Style(style).Bulleted) {
        // The bullet is described in a group of its own: text inside the bullet's "\pntxtb"
        // destination would become the bullet and vanish from the paragraph.
        m_output.Write(u'{' + codes + QStringLiteral("{\\*\\pn\\pnlvlblt{\\pntxtb >}}") + converted
            + ParagraphEnd + u'}' + LineEnd);
    } else {
        m_output.Write(codes + converted + ParagraphEnd + LineEnd);
    }
}

QString RtfDoc::ConvertFormatting(const QString &text) const
{
    return ReportRtf().Convert(text);
}

bool RtfDoc::CloseRTFFile()
{
    // A second call, or a call after a failed open, returns false without writing.
    if (!m_open)
        return false;
    // Cleared before committing, so even after a failed commit the document counts as closed and
    // later paragraphs are ignored.
    m_open = false;
    m_output.Write(QStringLiteral("}"));
    return m_output.Commit();
}

// Empty for an index outside the ten styles.
QString RtfDoc::StyleCodes(int index) const
{
    if (index < 0 || index >= StyleCount)
        return QString();
    const RtfDocStyle &style = m_styles[std::size_t(index)];
    // Style i selects font i, and "\ql" is always written; a justification word appended later
    // overrides it.
    QString codes = Word(QStringLiteral("\\s"), index) + Word(QStringLiteral("\\f"), index)
        + QStringLiteral("\\ql") + Word(QStringLiteral("\\fs"), FloorHalfPoints(style.FontSize));
    const std::pair<const char16_t *, float> lengths[] = { { u"\\sb", style.SpaceBefore },
        { u"\\sa", style.SpaceAfter }, { u"\\li", style.Indent },
        { u"\\fi", style.FirstLineIndent }, { u"\\ri", style.RightIndent } };
    for (const auto &[word, inches] : lengths) {
        // Zero lengths are left out, so a default style writes only its style, font, size and
        // left-justify words; other lengths are converted from inches to twips.
        if (inches != 0)
            codes += Word(QString::fromUtf16(word), Twips(inches));
    }
    // The trailing space ends the last control word, so the text that follows is not read as part
    // of it.
    return codes + JustificationWord(style.Justification) + BorderWords(style.BorderType) + u' ';
}

QString RtfDoc::DocumentStart() const
{
    QString start = RtfTables::DocumentHeader() + QStringLiteral("{\\fonttbl");
    // One font entry per style, numbered by style index; this ties style i and the codes "/f1" to
    // "/f9" to font i.
    for (int i = 0; i < StyleCount; ++i)
        start += RtfTables::FontEntry(i, u"fnil", m_styles[std::size_t(i)].FontName);
    start += QStringLiteral("}{\\colortbl");
    // Each colour splits into bytes, low byte red, next green, next blue, written in table order 0
    // to 9.
    for (const int color : m_colors) {
        start += Word(QStringLiteral("\\red"), color & 0xFF)
            + Word(QStringLiteral("\\green"), (color >> 8) & 0xFF)
            + Word(QStringLiteral("\\blue"), (color >> 16) & 0xFF) + u';';
    }
    start += QStringLiteral("}{\\stylesheet");
    for (int i = 0; i < StyleCount; ++i)
        start += RtfTables::StyleEntry(StyleCodes(i), m_styles[std::size_t(i)].Name);
    start += u'}';

    RtfSection section = RtfSection::MarginsOf(m_page);
    section.Columns = m_columns;
    section.ColumnSpacing = m_page.ColumnSpacing;
    section.Landscape = m_page.Landscape;
    // Width and height are written as stored; landscape is passed only to the section, unlike the
    // index document start.
    start += Word(QStringLiteral("\\paperw"), Twips(m_page.PageWidth))
        + Word(QStringLiteral("\\paperh"), Twips(m_page.PageHeight)) + section.Codes();

    RtfPageBand::Page page;
    page.Width = m_page.PageWidth;
    page.LeftMargin = m_page.LeftMargin;
    page.RightMargin = m_page.RightMargin;
    page.RomanNumbers = m_page.RomanPageNumbers;
    page.ParagraphStart = ParagraphStart;
    page.ParagraphEnd = ParagraphEnd;
    RtfPageBand header;
    header.Destination = QStringLiteral("header");
    // Any header alignment other than BandCentered counts as not centered.
    header.Centered = m_page.HeaderAlignment == RtfPageSetup::BandCentered;
    header.Number = NumberPlace(m_page.HeaderPageNoAlignment);
    header.StyleCodes = StyleCodes(HeaderStyle);
    header.LeftCaption = ConvertFormatting(m_page.HeaderLeftPageCaption);
    header.RightCaption = ConvertFormatting(m_page.HeaderRightPageCaption);
    // Reports have no footer captions, only the page number.
    RtfPageBand footer;
    footer.Destination = QStringLiteral("footer");
    footer.Centered = m_page.FooterAlignment == RtfPageSetup::BandCentered;
    footer.Number = NumberPlace(m_page.FooterPageNoAlignment);
    footer.StyleCodes = StyleCodes(FooterStyle);
    return start + header.Groups(page) + footer.Groups(page);
}

} // namespace tav
