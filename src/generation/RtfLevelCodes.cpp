/*
 * Builds the paragraph style codes of one generation run into a fixed array addressed as index -
 * First, so each paragraph start is only a lookup. The constructor fills the note slot, the header
 * and footer slots and one slot per heading level. The plain presets (RTF Spaces, RTF Tabs) get
 * codes with no spacing or indent. The other RTF presets get full codes built from each level's
 * spacing, indents and font size, and optionally a dotted right tab for locators. A mode at or
 * above PresetChicago leaves every slot empty.
 */
#include "generation/RtfLevelCodes.h"

#include "generation/IndexStyle.h"

#include <charconv>

namespace tav {

namespace {

// Negative slots, in the order of RtfLevelCodes' indices; -3 - First lands in array slot 0.
constexpr int NoteIndex = -3;
constexpr int HeaderIndex = -2;
constexpr int FooterIndex = -1;

QString Number(int value)
{
    return QString::number(value);
}

// The shortest decimal text that reads back as the same single-precision value, so a line
// spacing of 10.5 points writes 420 and one of 10.1 points 404.
QString ShortestDecimal(float value)
{
    // Fixed notation of the largest float takes 39 digits plus a sign, so 64 characters are
    // enough.
    std::array<char, 64> buffer {};
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString FontSizeCode(double points)
{
    // Half-points rounded down: 10.5 points writes \fs21 and 10.3 points writes \fs20.
    return QStringLiteral("\\fs") + Number(FloorHalfPoints(points));
}

// The right-aligned tab stop that carries the locators to the right edge of a column.
int LocatorTabStop(const IndexStyle &style)
{
    // A column count of zero or less is taken as one, which also keeps the division finite.
    const int columns = std::max(style.Columns, 1);
    const double textWidth
        = double(style.PageWidth) - (double(style.LeftMargin) + double(style.RightMargin));
    // Example: a page 8.5 wide with margins of 0.5, two columns and spacing 0.2f gives 3.75 -
    // 0.2000000030 = 3.5499999970 inches, which floors to 5111 twips.
    return FloorTwips(textWidth / columns - (columns - 1) * double(style.ColumnSpacing));
}

QString FullLevelCodes(const IndexStyle &style, int level, bool rightAlignLocators)
{
    // level must lie within Levels; the constructor's loop only passes 0 to LevelCount - 1.
    const LevelStyle &levelStyle = style.Levels[std::size_t(level)];
    // The style number is level + 1 and the font number is the level itself, so the separator
    // writes \s1\f0 and Main writes \s2\f1.
    QString codes = QStringLiteral("\\s") + Number(level + 1) + QStringLiteral("\\f")
        + Number(level) + QStringLiteral("\\ql\\sb") + Number(Twips(levelStyle.SpaceBefore));
    // \sl is in twentieths of a point, so FontSize * 40 is twice the font size: 10.5 points writes
    // \sl420.
    if (style.DoubleSpace)
        codes += QStringLiteral("\\sl") + ShortestDecimal(levelStyle.FontSize * 40.0f);
    // The first line starts at Indent and continuation lines at Turnover.
    codes += QStringLiteral("\\sa") + Number(Twips(levelStyle.SpaceAfter)) + QStringLiteral("\\li")
        + Number(Twips(levelStyle.Turnover)) + QStringLiteral("\\fi")
        + Number(
            FloorToInt(double(levelStyle.Indent) * 1440.0 - double(levelStyle.Turnover) * 1440.0))
        + FontSizeCode(levelStyle.FontSize);
    // The separator level never gets the locator tab; Main and lower levels get a dotted right tab
    // at the column edge only when asked.
    if (level > IndexStyle::SeparatorLevel && rightAlignLocators)
        codes += QStringLiteral("\\tldot\\tqr\\tx") + Number(LocatorTabStop(style));
    // The trailing blank ends the last control word, so the paragraph text is not read as part of
    // it.
    return codes + u' ';
}

// "RTF (Spaces)" and "RTF (Tabs)" lay the index out with the characters themselves.
QString PlainLevelCodes(int styleNumber, int fontNumber, float fontSize)
{
    // The style and font numbers are the caller's; spacing and indents are all zero.
    return QStringLiteral("\\s") + Number(styleNumber) + QStringLiteral("\\f") + Number(fontNumber)
        + QStringLiteral("\\ql\\sb0\\sa0\\li0\\fi0") + FontSizeCode(fontSize) + u' ';
}

QString NoteCodes(const LevelStyle &main)
{
    // The note uses style 11 and font 10, Main's spacing and font size, and no indent.
    return QStringLiteral("\\s11\\f10\\ql\\sb") + Number(Twips(main.SpaceBefore))
        + QStringLiteral("\\sa") + Number(Twips(main.SpaceAfter)) + QStringLiteral("\\li0\\fi0")
        + FontSizeCode(main.FontSize) + u' ';
}

QString BandCodes(const QString &styleAndFont, const PageBand &band, const QString &edge)
{
    // With no border a lone blank stands in its place, so two blanks end the codes.
    QString border = QStringLiteral(" ");
    if (band.Border == BorderThin)
        border = QStringLiteral("\\brdr") + edge + QStringLiteral("\\brdrs");
    else if (band.Border == BorderThick)
        border = QStringLiteral("\\brdr") + edge + QStringLiteral("\\brdrth");
    return styleAndFont + FontSizeCode(band.FontSize) + border + u' ';
}

} // namespace

RtfLevelCodes::RtfLevelCodes(const IndexStyle &style, int mode, bool rightAlignLocators)
{
    if (mode >= PresetChicago)
        return;
    const LevelStyle &main = style.Levels[1];
    const bool plain = mode == PresetRtfSpaces || mode == PresetRtfTabs;
    m_codes[NoteIndex - First] = plain ? PlainLevelCodes(11, 10, main.FontSize) : NoteCodes(main);
    // The header's border goes on its bottom edge and the footer's on its top edge, the edges that
    // face the text.
    m_codes[HeaderIndex - First]
        = BandCodes(QStringLiteral("\\s6\\f5"), style.Header, QStringLiteral("b"));
    m_codes[FooterIndex - First]
        = BandCodes(QStringLiteral("\\s7\\f6"), style.Footer, QStringLiteral("t"));
    // Level 0 lands in array slot 3 and Main in slot 4.
    for (int level = 0; level < IndexStyle::LevelCount; ++level) {
        m_codes[std::size_t(level - First)] = plain
            ? PlainLevelCodes(level + 1, level, style.Levels[std::size_t(level)].FontSize)
            : FullLevelCodes(style, level, rightAlignLocators);
    }
}

const QString &RtfLevelCodes::operator[](int index) const
{
    // A static empty string gives out-of-range indices a reference that stays valid.
    static const QString none;
    if (index < First || index > Last)
        return none;
    return m_codes[std::size_t(index - First)];
}

} // namespace tav
