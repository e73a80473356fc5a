/*
 * Builds the opening of an index document's RTF: the document header, font table, stylesheet and
 * section words, then, for the full RTF preset only, the page header and footer groups. The style
 * codes come from the RtfLevelCodes passed in, indexed by level number and by negative keys for
 * the note, header and footer styles, so they must be built before Build. Band captions go through
 * the given converter, and the paragraph framing is passed on to the bands.
 */
#include "generation/RtfDocumentStart.h"

#include "generation/FormattingConverter.h"
#include "generation/IndexStyle.h"
#include "generation/RtfLevelCodes.h"
#include "generation/RtfPageBand.h"
#include "generation/RtfSection.h"
#include "generation/RtfTables.h"

namespace tav {

namespace {

// Negative keys into RtfLevelCodes, kept apart from the level indexes, which start at 0.
constexpr int NoteCodes = -3;
constexpr int HeaderCodes = -2;
constexpr int FooterCodes = -1;

// "NumberAlignment": where the page number goes, header positions first.
constexpr int NumberCenteredInHeader = 0;
constexpr int NumberOutsideInHeader = 1;
constexpr int NumberCenteredInFooter = 2;
constexpr int NumberOutsideInFooter = 3;
constexpr int RomanNumbering = 1;

QString FontTable(const IndexStyle &style)
{
    constexpr QStringView swiss = u"fswiss";
    constexpr QStringView roman = u"froman";
    QString table
        = QStringLiteral("{\\fonttbl") + RtfTables::FontEntry(0, swiss, style.Levels[0].Font);
    for (int level = 1; level < IndexStyle::LevelCount; ++level)
        table += RtfTables::FontEntry(level, roman, style.Levels[std::size_t(level)].Font);
    // The entries after the levels have fixed numbers: the header font, the footer font twice, the
    // two alternative fonts and level 1's font again at 10.
    table += RtfTables::FontEntry(5, swiss, style.Header.FontName)
        + RtfTables::FontEntry(6, swiss, style.Footer.FontName)
        + RtfTables::FontEntry(7, swiss, style.Footer.FontName)
        + RtfTables::FontEntry(8, roman, style.AltFont1)
        + RtfTables::FontEntry(9, roman, style.AltFont2)
        + RtfTables::FontEntry(10, roman, style.Levels[1].Font);
    return table + u'}';
}

QString StyleSheet(const IndexStyle &style, int mode, const RtfLevelCodes &codes)
{
    QString sheet = QStringLiteral("{\\stylesheet")
        + RtfTables::StyleEntry(codes[NoteCodes], QStringLiteral("IndexNote"));
    for (int level = 0; level < IndexStyle::LevelCount; ++level)
        sheet += RtfTables::StyleEntry(codes[level], style.Levels[std::size_t(level)].StyleName);
    // Header and footer styles are listed for both RTF presets, although only PresetRtf writes the
    // bands.
    if (mode == PresetRtf || mode == PresetRtfNoHeaders) {
        sheet += RtfTables::StyleEntry(codes[HeaderCodes], QStringLiteral("Header"))
            + RtfTables::StyleEntry(codes[FooterCodes], QStringLiteral("Footer"));
    }
    return sheet + u'}';
}

// Page width and height are held for the upright page; a landscape page swaps them.
QString Section(const IndexStyle &style, int mode)
{
    // Any orientation other than 1 counts as upright.
    const bool landscape = style.PageOrientation == 1;
    const float height = landscape ? style.PageWidth : style.PageHeight;
    const float width = landscape ? style.PageHeight : style.PageWidth;
    // Columns and their spacing belong to the full RTF preset only.
    const bool columns = mode == PresetRtf;
    RtfSection section = RtfSection::MarginsOf(style);
    section.Columns = columns ? style.Columns : 1;
    section.ColumnSpacing = columns ? style.ColumnSpacing : 0;
    section.Landscape = landscape;
    // E.g. a landscape page stored as 8.5 by 11 inches gets \paperh from 8.5 and \paperw from 11
    // inches, both in twips.
    return QStringLiteral("\\paperh") + QString::number(Twips(height)) + QStringLiteral("\\paperw")
        + QString::number(Twips(width)) + section.Codes();
}

RtfPageBand::NumberPlace NumberPlace(int alignment, int centered, int outside)
{
    // Each band passes its own two values, so one NumberAlignment puts the number in at most one
    // band; e.g. 2 gives the footer Centered and the header None.
    if (alignment == centered)
        return RtfPageBand::NumberPlace::Centered;
    if (alignment == outside)
        return RtfPageBand::NumberPlace::OutsideEdge;
    return RtfPageBand::NumberPlace::None;
}

RtfPageBand Band(const QString &destination, const PageBand &band, const QString &codes,
    RtfPageBand::NumberPlace number, const FormattingConverter &converter)
{
    RtfPageBand rtfBand;
    rtfBand.Destination = destination;
    rtfBand.Centered = band.Alignment == BandCentered;
    rtfBand.Number = number;
    rtfBand.StyleCodes = codes;
    rtfBand.LeftCaption = converter.Convert(band.LeftCaption);
    rtfBand.RightCaption = converter.Convert(band.RightCaption);
    return rtfBand;
}

} // namespace

QString RtfDocumentStart::Build(const IndexStyle &style, int mode, const RtfLevelCodes &codes,
    const FormattingConverter &converter, const QString &paragraphStart,
    const QString &paragraphEnd)
{
    QString start = RtfTables::DocumentHeader() + FontTable(style) + StyleSheet(style, mode, codes)
        + Section(style, mode);
    // Every mode other than PresetRtf stops here, with no header or footer groups.
    if (mode != PresetRtf)
        return start;

    RtfPageBand::Page page;
    page.Width = style.PageWidth;
    page.LeftMargin = style.LeftMargin;
    page.RightMargin = style.RightMargin;
    // Only NumberStyle 1 gives roman page numbers.
    page.RomanNumbers = style.NumberStyle == RomanNumbering;
    page.ParagraphStart = paragraphStart;
    page.ParagraphEnd = paragraphEnd;
    const RtfPageBand header = Band(QStringLiteral("header"), style.Header, codes[HeaderCodes],
        NumberPlace(style.NumberAlignment, NumberCenteredInHeader, NumberOutsideInHeader),
        converter);
    const RtfPageBand footer = Band(QStringLiteral("footer"), style.Footer, codes[FooterCodes],
        NumberPlace(style.NumberAlignment, NumberCenteredInFooter, NumberOutsideInFooter),
        converter);
    return start + header.Groups(page) + footer.Groups(page);
}

} // namespace tav
