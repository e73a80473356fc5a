#include "text/Locators.h"

#include "text/RomanNumerals.h"
#include "text/SortCodes.h"

#include <limits>

namespace tav {

namespace {

constexpr qsizetype CodeLength = 3;

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The value of the digits at the start of text; 0 when there are none or when the number
// does not fit in 32 bits, so an absurd page number never wraps round to a small one.
int LeadingValue(const QString &text)
{
    qint64 value = 0;
    for (const QChar c : text) {
        if (!IsAsciiDigit(c))
            break;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return 0;
    }
    return static_cast<int>(value);
}

// Splits text at the first occurrence of separator; false (and nothing changed) when it
// does not occur.
bool SplitAtFirst(const QString &text, const QString &separator, QString &before, QString &after)
{
    if (separator.isEmpty())
        return false;
    // Separators are single characters; a character search is much cheaper.
    const qsizetype at
        = separator.size() == 1 ? text.indexOf(separator[0]) : text.indexOf(separator);
    if (at < 0)
        return false;
    before = text.left(at);
    after = text.mid(at + separator.size());
    return true;
}

QString WithoutLeadingSpaces(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.mid(start);
}

QString Code(char16_t letter, char16_t state)
{
    const QChar code[] = { u'/', QChar(letter), QChar(state) };
    return QString(code, CodeLength);
}

QString OnCode(char16_t letter)
{
    return Code(letter, u'1');
}

QString OffCode(char16_t letter)
{
    return Code(letter, u'0');
}

QString Wrap(const QString &text, char16_t letter)
{
    return OnCode(letter) + text + OffCode(letter);
}

} // namespace

void Locators::ClearParts()
{
    m_volume.clear();
    m_chapter.clear();
    m_page1.clear();
    m_page1Val = 0;
    m_page1Prefix.clear();
    m_page1Suffix.clear();
    m_page2.clear();
    m_page2Val = 0;
    m_page2Prefix.clear();
    m_page2Suffix.clear();
    m_isRomanPage = false;
    m_attributes = AttributeState();
}

void Locators::SeparateLocator(const QString &text)
{
    ClearParts();

    // Only the first "-" makes a range; later ones belong to the second page's text.
    QString first = text;
    QString second;
    static const QString Dash = QStringLiteral("-");
    SplitAtFirst(text, Dash, first, second);

    QString rest;
    if (SplitAtFirst(first, m_volumeInputSeparator, m_volume, rest))
        first = rest;
    if (SplitAtFirst(first, m_chapterInputSeparator, m_chapter, rest))
        first = rest;
    SeparatePage(first, m_page1Prefix, m_page1, m_page1Suffix);

    if (!second.isEmpty()) {
        // A range never leaves its volume or chapter: one written after the dash is dropped
        // and the first page's volume and chapter stand for both.
        QString dropped;
        if (SplitAtFirst(second, m_volumeInputSeparator, dropped, rest))
            second = rest;
        if (SplitAtFirst(second, m_chapterInputSeparator, dropped, rest))
            second = rest;
        SeparatePage(second, m_page2Prefix, m_page2, m_page2Suffix);
    }

    CarryOpenAttributesIntoPrefix();
    ComputeValues();
}

void Locators::SeparatePage(const QString &text, QString &prefix, QString &digits, QString &suffix)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && !IsAsciiDigit(text[i])) {
        // A code is taken whole so that the digit of "/b1" is not read as the page.
        const QString code = text[i] == u'/' ? text.mid(i, CodeLength) : QString();
        if (ProcessAttribute(code)) {
            prefix += code;
            i += CodeLength;
        } else {
            prefix += text[i];
            ++i;
        }
    }
    const qsizetype firstDigit = i;
    while (i < n && IsAsciiDigit(text[i]))
        ++i;
    digits += QStringView(text).mid(firstDigit, i - firstDigit);
    // A code right after the digits stays in the suffix; the attribute state still hears
    // of it.
    if (i < n && text[i] == u'/')
        ProcessAttribute(text.mid(i, CodeLength));
    suffix = text.mid(i);
}

void Locators::CarryOpenAttributesIntoPrefix()
{
    // A bold, italic or underline opened in the volume or chapter is closed there and
    // reopened before the page, so the parts can be written apart (or the volume left out)
    // without the attribute leaking or getting lost.
    if (!m_volume.contains(u'/') && !m_chapter.contains(u'/'))
        return;
    QString reopened;
    for (const char16_t letter : { u'b', u'i', u'u' }) {
        const QString on = OnCode(letter);
        const QString off = OffCode(letter);
        bool noted = false;
        for (QString *part : { &m_volume, &m_chapter }) {
            if (part->contains(on) && !part->contains(off)) {
                part->append(off);
                noted = true;
            }
        }
        if (noted)
            reopened.prepend(on);
    }
    m_page1Prefix.prepend(reopened);
}

void Locators::ComputeValues()
{
    const auto romanValue = [](const QString &prefix) {
        return prefix.isEmpty() ? 0 : RomanNumerals::Value(SortCodes::RemoveFormatCodes(prefix));
    };
    const int roman1 = romanValue(m_page1Prefix);
    const int roman2 = romanValue(m_page2Prefix);
    if (m_page1.isEmpty() && roman1 >= 1 && roman2 >= 1) {
        m_isRomanPage = true;
        m_page1Val = roman1;
        m_page2Val = roman2;
        return;
    }
    // The page texts hold digits only, so no code has to be removed before reading them.
    m_page1Val = LeadingValue(m_page1);
    m_page2Val = LeadingValue(m_page2);
}

QString Locators::FormLocator()
{
    QString volume;
    QString chapter;
    ChooseVolumeAndChapter(volume, chapter);

    if (m_expandRanges && !m_page2.isEmpty() && m_page2.size() < m_page1.size())
        SetPage2(m_page1.left(m_page1.size() - m_page2.size()) + m_page2);

    const bool output = m_mode == SeparatorMode::Output;
    const QString &volumeSeparator = output ? m_volumeOuputSeparator : m_volumeInputSeparator;
    const QString &chapterSeparator = output ? m_chapterOuputSeparator : m_chapterInputSeparator;
    // "12 to 15" reads well, but a range without a page number of its own is joined tightly.
    const QString dash
        = (m_page1Val == 0 && m_dash == QStringLiteral(" to ")) ? QStringLiteral("-") : m_dash;

    QString result;
    if (!volume.isEmpty())
        result += volume + volumeSeparator;
    if (!chapter.isEmpty())
        result += chapter + chapterSeparator;
    result += m_page1Prefix + m_page1 + m_page1Suffix;
    if (!m_page2.isEmpty() || !m_page2Prefix.isEmpty()) {
        result += dash;
        if (!volume.isEmpty() && !m_combineVolumes)
            result += volume + volumeSeparator;
        if (!chapter.isEmpty() && !m_combineChapters)
            result += chapter + chapterSeparator;
        result += WithoutLeadingSpaces(m_page2Prefix) + m_page2 + m_page2Suffix;
    }

    m_lastVolume = m_volume;
    m_lastChapter = m_chapter;
    return result;
}

void Locators::ChooseVolumeAndChapter(QString &volume, QString &chapter) const
{
    volume = m_volume;
    chapter = m_chapter;
    if (!m_useCombine || m_combineRunsOnly || !(m_combineVolumes || m_combineChapters))
        return;
    if (m_combineVolumes && m_combineChapters) {
        // A chapter number only means something within its volume, so the chapter is left
        // out only together with the volume.
        if (m_volume == m_lastVolume) {
            volume.clear();
            if (m_chapter == m_lastChapter)
                chapter.clear();
        }
    } else if (m_combineVolumes) {
        if (SortCodes::RemoveFormatCodes(m_volume) == SortCodes::RemoveFormatCodes(m_lastVolume))
            volume.clear();
    } else {
        // Chapters alone are combined only by the generation set-up, where the switch is the
        // index style's "Combine Chapters" setting.
        if (SortCodes::RemoveFormatCodes(m_chapter) == SortCodes::RemoveFormatCodes(m_lastChapter))
            chapter.clear();
    }
}

void Locators::ResetLastVolumeAndChapter()
{
    m_lastVolume.clear();
    m_lastChapter.clear();
}

bool Locators::ProcessAttribute(const QString &code)
{
    if (code.size() != CodeLength || code[0] != u'/')
        return false;
    // Only ASCII letters fold: "/B1" is a code, but no other script's capital may turn
    // into one of the code letters.
    char16_t letter = code[1].unicode();
    if (letter >= u'A' && letter <= u'Z')
        letter += u'a' - u'A';
    const char16_t state = code[2].unicode();
    if (state != u'0' && state != u'1' && !(letter == u'f' && state == u'2'))
        return false;
    const bool on = state != u'0';
    const int step = on ? 1 : -1;
    switch (letter) {
    case u'b':
        m_attributes.Bold += step;
        return true;
    case u'i':
        m_attributes.Italic += step;
        return true;
    case u'u':
        m_attributes.Underline += step;
        return true;
    case u'p':
        m_attributes.Superscript = on;
        return true;
    case u's':
        m_attributes.Subscript = on;
        return true;
    case u'c':
        m_attributes.SmallCaps = on;
        return true;
    case u'f':
        // "/f0" ends either alternate font.
        m_attributes.Font1 = state == u'1';
        m_attributes.Font2 = state == u'2';
        return true;
    case u'y':
        m_attributes.Ignored = on;
        return true;
    case u'z':
        m_attributes.Hidden = on;
        return true;
    default:
        return false;
    }
}

QString Locators::ReplacePageAttributes(const QString &page, bool bold, bool italic, bool underline)
{
    QString result = page;
    if (bold)
        result = Wrap(result, u'b');
    if (italic)
        result = Wrap(result, u'i');
    if (underline)
        result = Wrap(result, u'u');
    return result;
}

QString Locators::RemovePageAttributes(
    const QString &page, bool &bold, bool &italic, bool &underline)
{
    bold = page.contains(OnCode(u'b'));
    italic = page.contains(OnCode(u'i'));
    underline = page.contains(OnCode(u'u'));
    return SortCodes::RemoveFormatCodes(page);
}

void Locators::SetPage1(const QString &digits)
{
    m_page1 = digits;
    m_page1Val = LeadingValue(digits);
}

void Locators::SetPage2(const QString &digits)
{
    m_page2 = digits;
    m_page2Val = LeadingValue(digits);
}

QString Locators::DashForRunSeparator(const QString &setting)
{
    if (setting == QStringLiteral("Dash"))
        return QStringLiteral("-");
    if (setting == QStringLiteral("En dash"))
        return QString(QChar(0x2013));
    if (setting == QStringLiteral("To"))
        return QStringLiteral(" to ");
    return setting;
}

void Locators::ConfigureForEntry(const QString &volumeSeparator, const QString &chapterSeparator,
    const QString &volumeSeparatorOut, const QString &chapterSeparatorOut)
{
    m_volumeInputSeparator = volumeSeparator;
    m_chapterInputSeparator = chapterSeparator;
    m_volumeOuputSeparator = volumeSeparatorOut;
    m_chapterOuputSeparator = chapterSeparatorOut;
    m_mode = SeparatorMode::Input;
    m_useCombine = true;
    m_combineVolumes = true;
    m_combineChapters = true;
    // Data entry always writes volume and chapter in full: nothing is left out against the
    // locator written before.
    m_combineRunsOnly = true;
    m_expandRanges = true;
    m_dash = QStringLiteral("-");
}

void Locators::ConfigureForGeneration(const QString &volumeSeparator,
    const QString &chapterSeparator, const QString &volumeSeparatorOut,
    const QString &chapterSeparatorOut, const QString &runSeparator, bool combineVolumes,
    bool combineChapters, bool combineRunsOnly)
{
    m_volumeInputSeparator = volumeSeparator;
    m_chapterInputSeparator = chapterSeparator;
    m_volumeOuputSeparator = volumeSeparatorOut;
    m_chapterOuputSeparator = chapterSeparatorOut;
    m_mode = SeparatorMode::Output;
    m_useCombine = true;
    m_combineVolumes = combineVolumes;
    m_combineChapters = combineChapters;
    m_combineRunsOnly = combineRunsOnly;
    // Generation abbreviates the second page by the run style before forming the range;
    // expanding it here would undo that.
    m_expandRanges = false;
    m_dash = DashForRunSeparator(runSeparator);
}

} // namespace tav
