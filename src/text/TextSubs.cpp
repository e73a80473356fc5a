#include "text/TextSubs.h"

#include "text/CaseMapping.h"
#include "text/TextSurface.h"

#include <QList>
#include <QVarLengthArray>

#include <algorithm>

namespace tav {

namespace {

constexpr qsizetype CodeLength = 3;

bool IsCodeOf(QStringView code, QStringView letters)
{
    if (code.size() != CodeLength || code[0] != u'/')
        return false;
    const QChar state = code[2];
    if (state == u'0' || state == u'1')
        return letters.contains(code[1]);
    return state == u'2' && code[1] == u'f' && letters.contains(u'f');
}

// The string functions take the three characters at i for a code when, lower-cased, they
// are one of the 19 entries of the code table; so «/B1» has no width there.
bool IsTableCodeAt(QStringView text, qsizetype i)
{
    if (i < 0 || i + CodeLength > text.size() || text[i] != u'/')
        return false;
    const char16_t lowered[] = { u'/', text[i + 1].toLower().unicode(), text[i + 2].unicode() };
    return TextSubs::IsTAVCode(QStringView(lowered, CodeLength));
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Characters after which a word starts for the title-case and first-letter functions.
bool IsWordBreak(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'.':
    case u'(':
    case u'[':
    case u'{':
    case u'@':
    case u'"':
    case u'\'':
    case u'\u201C':
    case u'\u2018':
        return true;
    default:
        // Words of other scripts start after any space or opening bracket or quote too.
        return c.isSpace() || c.category() == QChar::Punctuation_Open
            || c.category() == QChar::Punctuation_InitialQuote;
    }
}

// A character and the number of code units it takes (two for a surrogate pair).
struct CharacterAt
{
    char32_t value;
    qsizetype units;
};

CharacterAt ReadCharacter(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return { QChar::surrogateToUcs4(c, text[i + 1]), 2 };
    return { c.unicode(), 1 };
}

// Formatted text with its codes taken out, so that a case change sees only the characters,
// and put back afterwards between the same characters, also where a character's case form
// is longer («ß» becomes «SS»). Markers are extra places in the formatted text (a caller's
// selection or format runs) carried through the change like codes of no length.
class CodeFreeText
{
public:
    CodeFreeText(const QString &text, const QList<qsizetype> &markers)
    {
        const QStringView view(text);
        m_plain.reserve(text.size());
        m_markerCount = markers.size();
        QList<qsizetype> order(markers.size());
        for (qsizetype m = 0; m < markers.size(); ++m)
            order[m] = m;
        std::stable_sort(order.begin(), order.end(),
            [&markers](qsizetype a, qsizetype b) { return markers[a] < markers[b]; });
        qsizetype next = 0;
        const auto placeMarkersAt = [&](qsizetype raw) {
            for (; next < order.size() && markers[order[next]] <= raw; ++next)
                m_codes.append({ m_plain.size(), QString(), order[next] });
        };
        for (qsizetype i = 0; i < view.size(); ++i) {
            placeMarkersAt(i);
            if (view[i] == u'/' && TextSubs::IsTAVCode(view.mid(i, CodeLength))) {
                m_codes.append({ m_plain.size(), text.mid(i, CodeLength), -1 });
                i += CodeLength - 1;
            } else {
                m_plain += view[i];
            }
        }
        placeMarkersAt(std::numeric_limits<qsizetype>::max());
    }

    const QString &Plain() const { return m_plain; }

    // Puts the character at i in the case form map gives it; returns the length of the form.
    template <typename Map> qsizetype MapCharacter(qsizetype i, Map map)
    {
        const CharacterAt c = ReadCharacter(m_plain, i);
        const QString mapped = map(c.value);
        if (mapped.size() == c.units) {
            for (qsizetype k = 0; k < c.units; ++k)
                m_plain[i + k] = mapped[k];
            return c.units;
        }
        m_plain.replace(i, c.units, mapped);
        const qsizetype shift = mapped.size() - c.units;
        for (RemovedCode &code : m_codes) {
            if (code.plainPosition >= i + c.units)
                code.plainPosition += shift;
            else if (code.plainPosition > i) // inside a broken surrogate pair
                code.plainPosition = i + mapped.size();
        }
        return mapped.size();
    }

    // The text with its codes back; markers receives each marker's place in it.
    QString WithCodes(QList<qsizetype> *markers) const
    {
        if (markers)
            markers->resize(m_markerCount);
        QString out;
        out.reserve(m_plain.size() + m_codes.size() * CodeLength);
        qsizetype copied = 0;
        for (const RemovedCode &code : m_codes) {
            out += QStringView(m_plain).mid(copied, code.plainPosition - copied);
            copied = code.plainPosition;
            if (code.marker >= 0 && markers)
                (*markers)[code.marker] = out.size();
            out += code.code;
        }
        out += QStringView(m_plain).mid(copied);
        return out;
    }

private:
    struct RemovedCode
    {
        qsizetype plainPosition;
        QString code; // empty for a marker
        qsizetype marker; // the marker's number, -1 for a code
    };
    QString m_plain;
    QList<RemovedCode> m_codes;
    qsizetype m_markerCount = 0;
};

// Σ lowers to the final form ς at the end of a word: a cased letter comes before it and none
// after it, stepping over marks and apostrophes either way.
bool IsFinalSigma(QStringView plain, qsizetype i)
{
    bool casedBefore = false;
    for (qsizetype j = i - 1; j >= 0; --j) {
        if (plain[j].isLowSurrogate() && j > 0 && plain[j - 1].isHighSurrogate())
            --j;
        const char32_t c = ReadCharacter(plain, j).value;
        if (!CaseMapping::IsCaseIgnorable(c)) {
            casedBefore = CaseMapping::IsCased(c);
            break;
        }
    }
    if (!casedBefore)
        return false;
    for (qsizetype j = i + 1; j < plain.size();) {
        const CharacterAt c = ReadCharacter(plain, j);
        if (!CaseMapping::IsCaseIgnorable(c.value))
            return !CaseMapping::IsCased(c.value);
        j += c.units;
    }
    return true;
}

constexpr char32_t CapitalSigma = U'\u03A3';
constexpr char32_t FinalSigma = U'\u03C2';

// Lowers the character at i; the Greek capital sigma by its place in the word.
qsizetype LowerCharacter(CodeFreeText &text, qsizetype i)
{
    const bool finalSigma
        = ReadCharacter(text.Plain(), i).value == CapitalSigma && IsFinalSigma(text.Plain(), i);
    return text.MapCharacter(i, [finalSigma](char32_t c) {
        return finalSigma ? QString(QChar(FinalSigma)) : CaseMapping::Lower(c);
    });
}

qsizetype UpperCharacter(CodeFreeText &text, qsizetype i)
{
    return text.MapCharacter(i, CaseMapping::Upper);
}

qsizetype TitleCharacter(CodeFreeText &text, qsizetype i)
{
    return text.MapCharacter(i, CaseMapping::Title);
}

// Upper case to lower and lower to upper; a title-case letter («ǅ») counts as upper.
qsizetype SwapCharacter(CodeFreeText &text, qsizetype i)
{
    const char32_t c = ReadCharacter(text.Plain(), i).value;
    if (CaseMapping::IsUpper(c))
        return LowerCharacter(text, i);
    if (CaseMapping::IsLower(c))
        return UpperCharacter(text, i);
    return ReadCharacter(text.Plain(), i).units;
}

using CharacterChange = qsizetype (*)(CodeFreeText &, qsizetype);

// The part of the code-free text a case change acts on; end moves as the part grows.
struct Selection
{
    qsizetype begin;
    qsizetype end;
    bool wholeText;
};

Selection SelectionOf(qsizetype length, qsizetype start, qsizetype selLength)
{
    const qsizetype begin = std::clamp<qsizetype>(start, 0, length);
    const qsizetype end = selLength > 0 ? std::min(begin + selLength, length) : length;
    return { begin, end, start <= 0 && selLength <= 0 };
}

void ChangeRange(CodeFreeText &text, Selection &s, CharacterChange change)
{
    for (qsizetype i = s.begin; i < s.end;) {
        const qsizetype before = ReadCharacter(text.Plain(), i).units;
        const qsizetype after = change(text, i);
        s.end += after - before;
        i += after;
    }
}

bool IsLetterAt(QStringView plain, qsizetype i)
{
    return QChar::isLetter(ReadCharacter(plain, i).value);
}

// The first character of the word that holds position i, or -1 when no word starts there:
// searching back from i - 1 down to from for a word-break character.
qsizetype WordStartBefore(QStringView plain, qsizetype from, qsizetype i)
{
    for (qsizetype j = i - 1; j >= from; --j) {
        if (IsWordBreak(plain[j]))
            return j + 1;
        if (j == from && IsLetterAt(plain, j))
            return j;
    }
    return -1;
}

void ChangeFirstLetter(
    CodeFreeText &text, const Selection &s, qsizetype selLength, CharacterChange change)
{
    const QString &plain = text.Plain();
    qsizetype target = -1;
    if (s.wholeText) {
        for (qsizetype i = 0; i < plain.size() && target < 0; ++i) {
            if (IsLetterAt(plain, i) && (i == 0 || IsWordBreak(plain[i - 1])))
                target = i;
        }
    } else if (selLength > 0) {
        // Back from the selection's end to its start for the word-break before the word.
        target = WordStartBefore(plain, s.begin, s.end);
    } else {
        // Back from the caret to the text's start.
        target = WordStartBefore(plain, 0, s.begin);
    }
    if (target >= 0 && target < plain.size())
        change(text, target);
}

// Raises the first character of the part and of every word in it, except the part's last
// character, so that «vitamin a» keeps its «a».
void ChangeToTitle(CodeFreeText &text, Selection &s)
{
    if (s.begin >= s.end)
        return;
    qsizetype i = s.begin;
    const qsizetype firstUnits = ReadCharacter(text.Plain(), i).units;
    const qsizetype firstMapped = TitleCharacter(text, i);
    s.end += firstMapped - firstUnits;
    i += firstMapped;
    while (i < s.end) {
        const qsizetype units = ReadCharacter(text.Plain(), i).units;
        if (!IsWordBreak(text.Plain()[i - 1]) || i + units >= s.end) {
            i += units;
            continue;
        }
        const qsizetype mapped = TitleCharacter(text, i);
        s.end += mapped - units;
        i += mapped;
    }
}

// The three characters at i are a code that starts a styled span ("/b1" ... "/f2"); the
// heading's first letter may stand right after one.
bool IsSpanOnCodeAt(QStringView text, qsizetype i)
{
    const QStringView code = text.mid(i, CodeLength);
    return TextSubs::IsFormatCode(code) && code[2] != u'0';
}

// Restores the device's font, attributes and position when measuring is done.
class SavedDeviceState
{
public:
    explicit SavedDeviceState(TextSurface &device)
        : m_device(device)
        , m_fontName(device.FontName())
        , m_fontSize(device.FontSize())
        , m_bold(device.FontBold())
        , m_italic(device.FontItalic())
        , m_underline(device.FontUnderline())
        , m_x(device.CurrentX())
        , m_y(device.CurrentY())
    {
    }
    ~SavedDeviceState()
    {
        m_device.SetFontName(m_fontName);
        m_device.SetFontSize(m_fontSize);
        m_device.SetFontBold(m_bold);
        m_device.SetFontItalic(m_italic);
        m_device.SetFontUnderline(m_underline);
        m_device.SetCurrentX(m_x);
        m_device.SetCurrentY(m_y);
    }
    SavedDeviceState(const SavedDeviceState &) = delete;
    SavedDeviceState &operator=(const SavedDeviceState &) = delete;

private:
    TextSurface &m_device;
    QString m_fontName;
    double m_fontSize;
    bool m_bold;
    bool m_italic;
    bool m_underline;
    double m_x;
    double m_y;
};

// Bold, italic and underline may be nested while measuring: "/b1/b1x/b0y" keeps y bold.
class NestedAttribute
{
public:
    bool Apply(bool on)
    {
        if (on)
            ++m_depth;
        else if (m_depth > 0)
            --m_depth;
        return m_depth > 0;
    }

private:
    int m_depth = 0;
};

QString LeftTrimmedSpaces(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

// Number of code units of the character at i: surrogate pairs are never printed in halves.
qsizetype CharacterLength(const QString &text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

struct Rectangle
{
    double top;
    double left;
    double bottom;
    double right;
    double firstLineIndent;
    double secondLineIndent;
};

// One paragraph being drawn: the position, the attributes in force and the lines used.
class ParagraphWriter
{
public:
    ParagraphWriter(const TextSubs &style, const Rectangle &frame)
        : m_style(style)
        , m_device(style.Device())
        , m_frame(frame)
    {
    }

    // Draws text and returns the part that did not fit above the bottom.
    QString Write(const QString &text)
    {
        QString rest = text;
        rest.replace(QStringLiteral("\r\n"), LineBreakCode);
        StartParagraph();
        qsizetype pos = 0;
        while (pos < rest.size()) {
            const qsizetype code = m_style.RevealCodes() ? rest.size() : NextCode(rest, pos);
            QString segment = rest.mid(pos, code - pos);
            if (!WriteSegment(segment))
                return segment + rest.mid(code);
            if (code >= rest.size())
                break;
            pos = code + CodeLength;
            if (!ApplyCode(rest[code + 1].toLower(), rest[code + 2]))
                return rest.mid(pos);
        }
        return QString();
    }

    int LinesPrinted() const { return m_lines; }

private:
    static inline const QString LineBreakCode = QStringLiteral("/nl");

    static qsizetype NextCode(QStringView text, qsizetype from)
    {
        for (qsizetype i = text.indexOf(u'/', from); i >= 0; i = text.indexOf(u'/', i + 1)) {
            if (IsTableCodeAt(text, i) || text.mid(i, CodeLength) == LineBreakCode)
                return i;
        }
        return text.size();
    }

    void StartParagraph()
    {
        m_lines = 1;
        if (m_style.IgnoreColors()) {
            m_device.SetForeColor(m_style.ForeColor());
        } else {
            if (m_style.Marked())
                m_device.SetForeColor(m_style.MarkedColor());
            if (m_style.Deleted())
                m_device.SetForeColor(m_style.DeletedColor());
        }
        m_device.SetFontBold(false);
        m_device.SetFontItalic(false);
        m_device.SetFontUnderline(false);
        m_device.SetFontName(m_style.DefaultFont());
        m_device.SetFontSize(m_style.DefaultFontSize());
        m_lineStart = m_frame.left + m_frame.firstLineIndent;
        m_device.SetCurrentX(m_lineStart);
        m_device.SetCurrentY(m_frame.top);
    }

    QString Shown(const QString &text) const { return m_smallCaps ? text.toUpper() : text; }
    bool Fits(const QString &text) const
    {
        return m_device.CurrentX() + m_device.TextWidth(Shown(text)) <= m_frame.right;
    }
    void Print(const QString &text)
    {
        if (!text.isEmpty())
            m_device.Print(Shown(text));
    }

    // Writes the segment; when the bottom is reached, returns false with the undrawn part
    // left in segment.
    bool WriteSegment(QString &segment)
    {
        if (m_hiddenSuppressed) {
            segment.clear();
            return true;
        }
        while (!segment.isEmpty()) {
            if (Fits(segment) || !m_style.WordWrap()) {
                Print(segment);
                segment.clear();
                return true;
            }
            const bool pastLineStart = m_device.CurrentX() > m_lineStart;
            if (const qsizetype space = LastSpaceThatFits(segment, pastLineStart); space >= 0) {
                Print(segment.left(space));
                segment.remove(0, space + 1);
            } else if (!pastLineStart) {
                const qsizetype taken = LongestFittingPrefix(segment);
                Print(segment.left(taken));
                segment.remove(0, taken);
            }
            // Nothing left: the next segment decides whether it needs a new line.
            if (segment.isEmpty())
                return true;
            if (!NewLine())
                return false;
        }
        return true;
    }

    // Index of the last space such that the part before it fits, or -1. An empty part counts
    // only past the line start, where it moves the rest of the segment to the next line.
    // A longer part is never narrower, so the space is found by halving: a paragraph of a
    // heading with hundreds of locators is one segment with hundreds of spaces, and trying
    // them all from the end would measure it over and over for every line.
    qsizetype LastSpaceThatFits(const QString &segment, bool pastLineStart) const
    {
        QVarLengthArray<qsizetype, 64> spaces;
        for (qsizetype k = segment.indexOf(u' '); k >= 0; k = segment.indexOf(u' ', k + 1)) {
            if (k > 0 || pastLineStart)
                spaces.append(k);
        }
        qsizetype found = -1;
        qsizetype low = 0;
        qsizetype high = spaces.size() - 1;
        while (low <= high) {
            const qsizetype middle = low + (high - low) / 2;
            if (Fits(segment.left(spaces[middle]))) {
                found = spaces[middle];
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return found;
    }

    // At least one character, so a line narrower than a character still makes progress.
    qsizetype LongestFittingPrefix(const QString &segment) const
    {
        qsizetype taken = CharacterLength(segment, 0);
        while (taken < segment.size()) {
            const qsizetype next = taken + CharacterLength(segment, taken);
            if (!Fits(segment.left(next)))
                break;
            taken = next;
        }
        return taken;
    }

    bool NewLine()
    {
        const double height = m_device.TextHeight();
        const double y = m_device.CurrentY() + height;
        if (y + height > m_frame.bottom)
            return false;
        m_device.SetCurrentY(y);
        m_lineStart = m_frame.left + m_frame.secondLineIndent;
        m_device.SetCurrentX(m_lineStart);
        ++m_lines;
        return true;
    }

    void MoveY(double by) { m_device.SetCurrentY(m_device.CurrentY() + by); }

    // Applies the code with the given (lower-cased) letter; false when a line break met the
    // bottom.
    bool ApplyCode(QChar letter, QChar state)
    {
        const bool on = state != u'0';
        const double third = m_device.TextHeight() / 3;
        switch (letter.unicode()) {
        case u'b':
            m_device.SetFontBold(on);
            break;
        case u'i':
            m_device.SetFontItalic(on);
            break;
        case u'u':
            m_device.SetFontUnderline(on);
            break;
        case u'p':
            MoveY(on ? -third : third);
            break;
        case u's':
            MoveY(on ? third : -third);
            break;
        case u'c':
            SetSmallCaps(on);
            break;
        case u'f':
            SetAlternateFont(state);
            break;
        case u'z':
            SetHidden(on);
            break;
        case u'y':
            // The colour of a marked or deleted record wins over the ignored-text colour, at
            // the end of the span as at its start.
            if (!m_style.IgnoreColors() && !m_style.Marked() && !m_style.Deleted())
                m_device.SetForeColor(on ? m_style.IgnoredColor() : m_style.ForeColor());
            break;
        case u'n':
            return NewLine();
        default:
            break;
        }
        return true;
    }

    void SetSmallCaps(bool on)
    {
        if (on == m_smallCaps)
            return;
        m_smallCaps = on;
        const double smallSize = m_style.DefaultFontSize() * 2 / 3;
        const double shift = smallSize - m_style.DefaultFontSize();
        m_device.SetFontSize(on ? smallSize : m_style.DefaultFontSize());
        MoveY(on ? shift : -shift);
    }

    void SetAlternateFont(QChar state)
    {
        if (state == u'0') {
            m_device.SetFontName(m_style.DefaultFont());
            m_device.SetFontSize(m_style.DefaultFontSize());
            if (m_alternateFontUsed) {
                m_device.SetFontBold(m_attributesBeforeFont.bold);
                m_device.SetFontItalic(m_attributesBeforeFont.italic);
                m_device.SetFontUnderline(m_attributesBeforeFont.underline);
            }
            return;
        }
        const QString &font = state == u'2' ? m_style.AltFont2() : m_style.AltFont1();
        if (font.isEmpty())
            return;
        m_attributesBeforeFont
            = Attributes { m_device.FontBold(), m_device.FontItalic(), m_device.FontUnderline() };
        m_alternateFontUsed = true;
        m_device.SetFontName(font);
    }

    void SetHidden(bool on)
    {
        const bool plainRecord = !m_style.Marked() && !m_style.Deleted();
        if (!on) {
            m_hiddenSuppressed = false;
            if (m_style.ShowHiddenText() && plainRecord)
                m_device.SetForeColor(m_style.ForeColor());
            return;
        }
        if (m_style.IgnoreColors())
            return;
        if (!m_style.ShowHiddenText())
            m_hiddenSuppressed = true;
        else if (plainRecord)
            m_device.SetForeColor(m_style.HiddenColor());
    }

    struct Attributes
    {
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };

    const TextSubs &m_style;
    TextSurface &m_device;
    Rectangle m_frame;
    double m_lineStart = 0;
    int m_lines = 0;
    bool m_smallCaps = false;
    bool m_hiddenSuppressed = false;
    // A plain flag beside the attributes rather than an optional: GCC 12 misreads the
    // optional as maybe uninitialized in optimised builds.
    Attributes m_attributesBeforeFont;
    bool m_alternateFontUsed = false;
};

} // namespace

TextSubs::TextSubs(TextSurface &device)
    : m_device(&device)
{
}

bool TextSubs::IsTAVCode(QStringView code)
{
    return IsCodeOf(code, u"biupscfyz");
}

bool TextSubs::IsFormatCode(QStringView code)
{
    return IsCodeOf(code, u"biupscf");
}

bool TextSubs::IsSortCode(QStringView code)
{
    return IsCodeOf(code, u"yz");
}

qsizetype TextSubs::fmtLen(QStringView text)
{
    qsizetype visible = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (IsTableCodeAt(text, i)) {
            i += CodeLength;
        } else {
            ++i;
            ++visible;
        }
    }
    return visible;
}

QString TextSubs::fmtLeft(const QString &text, qsizetype n)
{
    if (n <= 0)
        return QString();
    qsizetype i = 0;
    for (qsizetype taken = 0; i < text.size() && taken < n;) {
        if (IsTableCodeAt(text, i)) {
            i += CodeLength;
        } else {
            ++i;
            ++taken;
        }
    }
    return text.left(i);
}

QString TextSubs::fmtRight(const QString &text, qsizetype n)
{
    if (n <= 0)
        return QString();
    qsizetype i = text.size();
    for (qsizetype taken = 0; i > 0 && taken < n;) {
        if (IsTableCodeAt(text, i - CodeLength)) {
            i -= CodeLength;
        } else {
            --i;
            ++taken;
        }
    }
    return text.mid(i);
}

QString TextSubs::fmtMid(const QString &text, qsizetype start1, qsizetype length)
{
    if (length < 0)
        return QString();
    if (start1 <= 0)
        return QString();
    // Find the start1-th visible character; codes before it are dropped.
    qsizetype first = 0;
    qsizetype counted = 0;
    for (;;) {
        while (IsTableCodeAt(text, first))
            first += CodeLength;
        if (first >= text.size())
            return QString();
        if (++counted == start1)
            break;
        ++first;
    }
    if (length == 0)
        return text.mid(first);
    return fmtLeft(text.mid(first), length);
}

qsizetype TextSubs::fmtInStr(const QString &text, const QString &find)
{
    const qsizetype raw = text.indexOf(find);
    return raw < 0 ? 0 : fmtLen(QStringView(text).left(raw + 1));
}

qsizetype TextSubs::fmtRevInStr(const QString &text, const QString &find)
{
    const qsizetype raw = text.lastIndexOf(find);
    return raw < 0 ? 0 : fmtLen(QStringView(text).left(raw + 1));
}

QString TextSubs::AlterCase(CaseMethod method, const QString &text, qsizetype start,
    qsizetype selLength, QList<qsizetype> *markers)
{
    CodeFreeText codeFree(text, markers ? *markers : QList<qsizetype>());
    Selection s = SelectionOf(codeFree.Plain().size(), start, selLength);
    switch (method) {
    case CaseMethod::FirstToLower:
        ChangeFirstLetter(codeFree, s, selLength, LowerCharacter);
        break;
    case CaseMethod::FirstToUpper:
        ChangeFirstLetter(codeFree, s, selLength, TitleCharacter);
        break;
    case CaseMethod::ChangeCase:
        ChangeRange(codeFree, s, SwapCharacter);
        break;
    case CaseMethod::Uppercase:
        ChangeRange(codeFree, s, UpperCharacter);
        break;
    case CaseMethod::Lowercase:
        ChangeRange(codeFree, s, LowerCharacter);
        break;
    case CaseMethod::TitleCase:
        ChangeToTitle(codeFree, s);
        break;
    }
    return codeFree.WithCodes(markers);
}

QString TextSubs::Uppercase(const QString &text, qsizetype start, qsizetype selLength)
{
    return AlterCase(CaseMethod::Uppercase, text, start, selLength);
}

QString TextSubs::Lowercase(const QString &text, qsizetype start, qsizetype selLength)
{
    return AlterCase(CaseMethod::Lowercase, text, start, selLength);
}

QString TextSubs::ChangeCase(const QString &text, qsizetype start, qsizetype selLength)
{
    return AlterCase(CaseMethod::ChangeCase, text, start, selLength);
}

QString TextSubs::TitleCase(const QString &text, qsizetype start, qsizetype selLength)
{
    return AlterCase(CaseMethod::TitleCase, text, start, selLength);
}

QString TextSubs::FirstToUpper(const QString &text, qsizetype start, qsizetype selLength)
{
    return AlterCase(CaseMethod::FirstToUpper, text, start, selLength);
}

QString TextSubs::FirstToLower(const QString &text, qsizetype start, qsizetype selLength)
{
    return AlterCase(CaseMethod::FirstToLower, text, start, selLength);
}

QString TextSubs::InitialCap(const QString &text)
{
    if (text.isEmpty())
        return text;
    // A leading ";" marks a heading that must keep its lower-case start.
    if (text[0] == u';')
        return text.mid(1);

    auto raised = [&text](qsizetype i) {
        const CharacterAt c = ReadCharacter(text, i);
        return QString(text).replace(i, c.units, CaseMapping::Title(c.value));
    };
    if (IsAsciiLetter(text[0]))
        return raised(0);
    const QChar first = text[0];
    if (first == u'\u201C' || first == u'\u2018' || first == u'\'' || first == u'"')
        return text.size() > 1 ? raised(1) : text;
    for (qsizetype i = 0; i < text.size();) {
        if (IsSpanOnCodeAt(text, i)) {
            if (i + CodeLength < text.size() && IsAsciiLetter(text[i + CodeLength]))
                return raised(i + CodeLength);
            i += CodeLength;
            continue;
        }
        if (IsWordBreak(text[i]) && i + 1 < text.size())
            return raised(i + 1);
        ++i;
    }
    return text;
}

double TextSubs::fmtTextWidth(const QString &text, double maxLength) const
{
    TextSurface &device = *m_device;
    const SavedDeviceState saved(device);
    device.SetFontBold(false);
    device.SetFontItalic(false);
    device.SetFontUnderline(false);

    NestedAttribute bold;
    NestedAttribute italic;
    NestedAttribute underline;
    bool hidden = false;
    double width = 0;
    // Adds the run [from, to) and tells whether the width has passed maxLength.
    auto addRun = [&](qsizetype from, qsizetype to) {
        if (to > from && (m_showHiddenText || !hidden))
            width += device.TextWidth(text.mid(from, to - from));
        return width > maxLength;
    };

    qsizetype runStart = 0;
    for (qsizetype i = text.indexOf(u'/'); i >= 0; i = text.indexOf(u'/', i + 1)) {
        if (!IsTableCodeAt(text, i))
            continue;
        if (addRun(runStart, i))
            return maxLength + 1;
        const bool on = text[i + 2] != u'0';
        switch (text[i + 1].toLower().unicode()) {
        case u'b':
            device.SetFontBold(bold.Apply(on));
            break;
        case u'i':
            device.SetFontItalic(italic.Apply(on));
            break;
        case u'u':
            device.SetFontUnderline(underline.Apply(on));
            break;
        case u'f': {
            const QString &font = text[i + 2] == u'2' ? m_altFont2 : m_altFont1;
            if (!on)
                device.SetFontName(m_defaultFont);
            else if (!font.isEmpty())
                device.SetFontName(font);
            break;
        }
        case u'z':
            hidden = on;
            break;
        default:
            // Raised, lowered, small-capital and ignored text is as wide as it is.
            break;
        }
        i += CodeLength - 1;
        runStart = i + 1;
    }
    if (addRun(runStart, text.size()))
        return maxLength + 1;
    return width;
}

QStringList TextSubs::BreakLines(
    const QString &text, double lineWidth, double hangingIndent, int maxLines) const
{
    m_device->SetFontName(m_defaultFont);
    m_device->SetFontSize(m_defaultFontSize);

    // Measuring stops early once a candidate is known not to fit.
    auto fits = [this](const QString &candidate, double width) {
        return fmtTextWidth(candidate, width) <= width;
    };

    QStringList lines;
    QString remaining = text;
    double width = lineWidth;
    while (!remaining.isEmpty() && lines.size() < maxLines) {
        QString line = remaining;
        while (!fits(line, width)) {
            const qsizetype lastSpace = fmtRevInStr(line, QStringLiteral(" "));
            if (lastSpace > 0) {
                line = fmtLeft(line, lastSpace - 1);
                continue;
            }
            qsizetype fitting = 0;
            const qsizetype visible = fmtLen(line);
            while (fitting < visible && fits(fmtLeft(line, fitting + 1), width))
                ++fitting;
            line = fmtLeft(line, fitting);
            break;
        }
        qsizetype taken = fmtLen(line);
        // A line narrower than one character still takes one, or the text would never end.
        if (taken == 0 && fmtLen(remaining) > 0) {
            line = fmtLeft(remaining, 1);
            taken = 1;
        }
        lines.append(line);
        remaining = LeftTrimmedSpaces(fmtMid(remaining, taken + 1, 0));
        width = lineWidth - hangingIndent;
    }
    return lines;
}

int TextSubs::LineCount(const QString &text, double lineWidth, double hangingIndent) const
{
    return int(BreakLines(text, lineWidth, hangingIndent, std::numeric_limits<int>::max()).size());
}

QString TextSubs::GetLine(
    const QString &text, double lineWidth, double hangingIndent, int lineNo) const
{
    if (lineNo < 1)
        return QString();
    const QStringList lines = BreakLines(text, lineWidth, hangingIndent, lineNo);
    return lines.size() >= lineNo ? lines[lineNo - 1] : QString();
}

QString TextSubs::WriteParagraph(const QString &text, double top, double left, double bottom,
    double right, double firstLineIndent, double secondLineIndent)
{
    ParagraphWriter writer(
        *this, Rectangle { top, left, bottom, right, firstLineIndent, secondLineIndent });
    const QString undrawn = writer.Write(text);
    m_linesPrinted = writer.LinesPrinted();
    return undrawn;
}

} // namespace tav
