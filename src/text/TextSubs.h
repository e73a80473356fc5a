#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <limits>

namespace tav {

class TextSurface;

// Functions over formatted text that count only visible characters, case changes that leave
// every code in its place, and the measuring, line breaking and drawing of formatted text on
// one TextSurface. Positions named pos1/start1 count visible characters from 1; the case
// changes take a zero-based start and a length counted in the text without its codes.
class TextSubs
{
public:
    // The text colour of windows; drawing falls back to it after coloured spans.
    static constexpr quint32 WindowTextColor = 0x000000;

    explicit TextSubs(TextSurface &device);

    // Code predicates over a three-character string (case-sensitive).
    static bool IsTAVCode(QStringView code);
    static bool IsFormatCode(QStringView code);
    static bool IsSortCode(QStringView code);

    // Visible-character string functions; codes are recognised regardless of letter case.
    static qsizetype fmtLen(QStringView text);
    static QString fmtLeft(const QString &text, qsizetype n);
    static QString fmtRight(const QString &text, qsizetype n);
    // length 0 means to the end; a negative length gives a null string.
    static QString fmtMid(const QString &text, qsizetype start1, qsizetype length);
    // Visible position of the first or last match of find (case-sensitive), 0 when absent.
    static qsizetype fmtInStr(const QString &text, const QString &find);
    static qsizetype fmtRevInStr(const QString &text, const QString &find);

    // The case changes, numbered as the edit box and the Format menu name them.
    enum class CaseMethod {
        FirstToLower = 0,
        FirstToUpper = 1,
        ChangeCase = 2,
        Uppercase = 3,
        Lowercase = 4,
        TitleCase = 5,
    };
    // Case changes of the selection (start 0 and selLength 0: the whole text; selLength 0 and
    // start > 0: from start to the end), in Unicode case mapping: a letter may change length
    // («ß» to «SS»), Greek sigma takes its final form at a word's end. Codes stay between the
    // same characters. markers are further places in text (a selection's ends, the starts of
    // format runs), moved to where the same characters stand in the result.
    static QString AlterCase(CaseMethod method, const QString &text, qsizetype start,
        qsizetype selLength, QList<qsizetype> *markers = nullptr);
    static QString Uppercase(const QString &text, qsizetype start, qsizetype selLength);
    static QString Lowercase(const QString &text, qsizetype start, qsizetype selLength);
    static QString TitleCase(const QString &text, qsizetype start, qsizetype selLength);
    static QString ChangeCase(const QString &text, qsizetype start, qsizetype selLength);
    static QString FirstToUpper(const QString &text, qsizetype start, qsizetype selLength);
    static QString FirstToLower(const QString &text, qsizetype start, qsizetype selLength);
    // Raises the first letter of a heading; a leading ";" is dropped instead.
    static QString InitialCap(const QString &text);

    // Width of text as drawn; maxLength + 1 as soon as it is known to be wider than maxLength.
    // The device's font, attributes and position are left as they were.
    double fmtTextWidth(
        const QString &text, double maxLength = std::numeric_limits<double>::max()) const;
    // Breaks text into lines of lineWidth, lines after the first hangingIndent narrower.
    int LineCount(const QString &text, double lineWidth, double hangingIndent) const;
    // Line lineNo (from 1), or an empty string when there are fewer lines.
    QString GetLine(const QString &text, double lineWidth, double hangingIndent, int lineNo) const;
    // Draws text into the rectangle and returns what did not fit.
    QString WriteParagraph(const QString &text, double top, double left, double bottom,
        double right, double firstLineIndent, double secondLineIndent);
    int LinesPrinted() const { return m_linesPrinted; }

    TextSurface &Device() const { return *m_device; }
    void SetDevice(TextSurface &device) { m_device = &device; }
    const QString &DefaultFont() const { return m_defaultFont; }
    void SetDefaultFont(const QString &name) { m_defaultFont = name; }
    double DefaultFontSize() const { return m_defaultFontSize; }
    void SetDefaultFontSize(double points) { m_defaultFontSize = points; }
    // Fonts of "/f1" and "/f2"; an empty name leaves the font unchanged.
    const QString &AltFont1() const { return m_altFont1; }
    void SetAltFont1(const QString &name) { m_altFont1 = name; }
    const QString &AltFont2() const { return m_altFont2; }
    void SetAltFont2(const QString &name) { m_altFont2 = name; }

    quint32 ForeColor() const { return m_foreColor; }
    void SetForeColor(quint32 color) { m_foreColor = color; }
    quint32 MarkedColor() const { return m_markedColor; }
    void SetMarkedColor(quint32 color) { m_markedColor = color; }
    quint32 DeletedColor() const { return m_deletedColor; }
    void SetDeletedColor(quint32 color) { m_deletedColor = color; }
    quint32 HiddenColor() const { return m_hiddenColor; }
    void SetHiddenColor(quint32 color) { m_hiddenColor = color; }
    quint32 IgnoredColor() const { return m_ignoredColor; }
    void SetIgnoredColor(quint32 color) { m_ignoredColor = color; }
    bool IgnoreColors() const { return m_ignoreColors; }
    void SetIgnoreColors(bool on) { m_ignoreColors = on; }

    // Flags of the record being drawn.
    bool Marked() const { return m_marked; }
    void SetMarked(bool on) { m_marked = on; }
    bool Deleted() const { return m_deleted; }
    void SetDeleted(bool on) { m_deleted = on; }

    bool ShowHiddenText() const { return m_showHiddenText; }
    void SetShowHiddenText(bool on) { m_showHiddenText = on; }
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool on) { m_wordWrap = on; }
    // Draws codes as ordinary text.
    bool RevealCodes() const { return m_revealCodes; }
    void SetRevealCodes(bool on) { m_revealCodes = on; }

private:
    QStringList BreakLines(
        const QString &text, double lineWidth, double hangingIndent, int maxLines) const;

    TextSurface *m_device;
    QString m_defaultFont = QStringLiteral("MS Sans Serif");
    double m_defaultFontSize = 8;
    QString m_altFont1;
    QString m_altFont2;
    quint32 m_foreColor = WindowTextColor;
    quint32 m_markedColor = 0xFF00FF; // magenta
    quint32 m_deletedColor = 0x0000FF; // red
    quint32 m_hiddenColor = 0xFF0000; // blue
    quint32 m_ignoredColor = 0x00C000; // green 192
    bool m_ignoreColors = false;
    bool m_marked = false;
    bool m_deleted = false;
    bool m_showHiddenText = true;
    bool m_wordWrap = false;
    bool m_revealCodes = false;
    int m_linesPrinted = 0;
};

} // namespace tav
