/*
 * Converts between formatted text, where a code of slash, letter and state digit switches an
 * attribute, and the characters and character formats of a QTextDocument. Reading walks the
 * document's runs, turns each run's format into CharAttributes and writes the codes for the change
 * from the previous run. Inserting parses the text into codes and plain pieces, applies each code
 * to a running CharAttributes and inserts each piece with the format built from it. The per-letter
 * rules sit in the anonymous helpers for both directions: ApplyCode for reading codes in,
 * CodeStates for writing them out.
 */
#include "ui/textbox/FormattedTextMapping.h"

#include "text/TAVFormat.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tav {

namespace {

using Script = CharAttributes::Script;
using Marking = CharAttributes::Marking;

// Superscript and subscript are raised or lowered by this much.
constexpr double ScriptOffsetPoints = 2;

// The setting colours keep red in the low byte, green in the next and blue in the third. ValueOf
// packs a QColor the same way, so a colour that FormatOf writes compares equal to its setting in
// AttributesOf.
QColor ColorOf(quint32 color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

quint32 ValueOf(const QColor &color)
{
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

// "/r" and "/l" are further spellings of superscript and subscript, taken on the way in
// only; reading back gives "/p" and "/s".
QString WithScriptAliasesReplaced(QString text)
{
    // Each alias is replaced before parsing, so the parser sees only the letters ApplyCode knows;
    // for example "/r1x/r0" becomes "/p1x/p0".
    return text.replace(QStringLiteral("/r1"), QStringLiteral("/p1"))
        .replace(QStringLiteral("/r0"), QStringLiteral("/p0"))
        .replace(QStringLiteral("/l1"), QStringLiteral("/s1"))
        .replace(QStringLiteral("/l0"), QStringLiteral("/s0"));
}

// Superscript and subscript share the offset, ignored and hidden text the colour; an
// off-code ends only its own value ("/p0" leaves subscript in force).
template <typename Shared> void SwitchShared(Shared &slot, Shared value, bool on)
{
    // Example: with Offset at Sub, "/p0" finds the slot holding Sub rather than Super and leaves
    // it, while "/s0" resets it to Normal. An on-code replaces whatever shared value was there, so
    // "/s1" after "/p1" ends superscript.
    if (on)
        slot = value;
    else if (slot == value)
        slot = Shared {};
}

void ApplyCode(CharAttributes &attributes, QChar letter, int state)
{
    const bool on = state != 0;
    // Any digit other than 0 turns a switch on; a letter not listed leaves the attributes
    // unchanged.
    switch (letter.unicode()) {
    case u'b':
        attributes.Bold = on;
        break;
    case u'i':
        attributes.Italic = on;
        break;
    case u'u':
        attributes.Underline = on;
        break;
    case u'c':
        attributes.SmallCaps = on;
        break;
    case u'p':
        SwitchShared(attributes.Offset, Script::Super, on);
        break;
    case u's':
        SwitchShared(attributes.Offset, Script::Sub, on);
        break;
    case u'f':
        // The alternate font takes the digit itself, so "/f0" returns to the main font whichever
        // alternate was on.
        attributes.AltFont = state;
        break;
    case u'y':
        SwitchShared(attributes.Mark, Marking::Ignored, on);
        break;
    case u'z':
        SwitchShared(attributes.Mark, Marking::Hidden, on);
        break;
    default:
        break;
    }
}

// The state digit of each code letter under the given attributes, 0 where it is off; in the
// letters' character order, which is the order normalised text keeps adjacent codes in.
struct CodeState
{
    char16_t letter;
    int (*state)(const CharAttributes &);
};

// AppendTransition relies on this table being in ascending letter order: it walks the table
// backwards for off-codes and forwards for on-codes.
constexpr CodeState CodeStates[] = {
    { u'b', [](const CharAttributes &a) { return int(a.Bold); } },
    { u'c', [](const CharAttributes &a) { return int(a.SmallCaps); } },
    { u'f', [](const CharAttributes &a) { return a.AltFont; } },
    { u'i', [](const CharAttributes &a) { return int(a.Italic); } },
    { u'p', [](const CharAttributes &a) { return int(a.Offset == Script::Super); } },
    { u's', [](const CharAttributes &a) { return int(a.Offset == Script::Sub); } },
    { u'u', [](const CharAttributes &a) { return int(a.Underline); } },
    { u'y', [](const CharAttributes &a) { return int(a.Mark == Marking::Ignored); } },
    { u'z', [](const CharAttributes &a) { return int(a.Mark == Marking::Hidden); } },
};

void AppendCode(QString &out, char16_t letter, int state)
{
    // Writes the slash, the letter and the state as one digit; the states produced here run from 0
    // to 2.
    out += u'/';
    out += QChar(letter);
    out += QChar(u'0' + state);
}

// The codes that lead from one set of attributes to the next: what ends comes first, in
// descending letter order, then what starts, in ascending order.
void AppendTransition(QString &out, const CharAttributes &from, const CharAttributes &to)
{
    // Example: going from bold italic to italic underline gives "/b0/u1", and italic, which stays
    // on, writes nothing. Going from AltFont 1 to AltFont 2, the value differs, so the off pass
    // writes "/f0" and the on pass writes "/f2".
    for (auto code = std::rbegin(CodeStates); code != std::rend(CodeStates); ++code) {
        const int was = code->state(from);
        if (was != 0 && was != code->state(to))
            AppendCode(out, code->letter, 0);
    }
    for (const CodeState &code : CodeStates) {
        const int now = code.state(to);
        if (now != 0 && now != code.state(from))
            AppendCode(out, code.letter, now);
    }
}

} // namespace

FormattedTextMapping::FormattedTextMapping(const RichTextSettings &settings)
    : m_settings(settings)
{
}

QFont FormattedTextMapping::MainFont() const
{
    // A size of 0 or less keeps QFont's default point size.
    QFont font(m_settings.FontName);
    if (m_settings.FontSize > 0)
        font.setPointSize(m_settings.FontSize);
    return font;
}

QTextCharFormat FormattedTextMapping::FormatOf(const CharAttributes &attributes) const
{
    QTextCharFormat format;
    if (attributes.Bold)
        format.setFontWeight(QFont::Bold);
    if (attributes.Italic)
        format.setFontItalic(true);
    if (attributes.Underline)
        format.setFontUnderline(true);
    // Small capitals are shown struck through, and AttributesOf reads strike-out back as small
    // capitals.
    if (attributes.SmallCaps)
        format.setFontStrikeOut(true);
    // Example: at a 10-point font the offset is 100 * 2 / 10 = 20 percent, up for superscript and
    // down for subscript. The max turns a font size of 0 into a divisor of 1.
    if (attributes.Offset != Script::Normal) {
        // The offset is a percentage of the font's height; the point size stands in for it.
        const double percent = 100 * ScriptOffsetPoints / std::max(m_settings.FontSize, 1);
        format.setBaselineOffset(attributes.Offset == Script::Super ? percent : -percent);
    }
    // Any other AltFont value leaves the family unset, so the text follows the main font.
    if (attributes.AltFont == 1)
        format.setFontFamilies({ m_settings.AltFont1 });
    else if (attributes.AltFont == 2)
        format.setFontFamilies({ m_settings.AltFont2 });
    if (attributes.Mark == Marking::Ignored)
        format.setForeground(ColorOf(m_settings.IgnoreColor));
    else if (attributes.Mark == Marking::Hidden)
        format.setForeground(ColorOf(m_settings.HideColor));
    return format;
}

CharAttributes FormattedTextMapping::AttributesOf(const QTextCharFormat &format) const
{
    CharAttributes attributes;
    // Any weight from DemiBold up counts as bold, so a pasted heavier weight reads back as the one
    // bold FormatOf writes.
    attributes.Bold = format.fontWeight() >= QFont::DemiBold;
    attributes.Italic = format.fontItalic();
    attributes.Underline = format.fontUnderline();
    attributes.SmallCaps
        = format.fontStrikeOut() || format.fontCapitalization() == QFont::SmallCaps;

    const auto alignment = format.verticalAlignment();
    // Either Qt's vertical alignment or the sign of the baseline offset decides; a zero offset
    // with normal alignment leaves Normal.
    if (alignment == QTextCharFormat::AlignSuperScript || format.baselineOffset() > 0)
        attributes.Offset = Script::Super;
    else if (alignment == QTextCharFormat::AlignSubScript || format.baselineOffset() < 0)
        attributes.Offset = Script::Sub;

    const QString family = format.fontFamilies().toStringList().value(0);
    // Only the first family counts, and a family that matches neither alternate font leaves
    // AltFont at 0.
    if (!family.isEmpty() && family != m_settings.FontName) {
        if (family == m_settings.AltFont1)
            attributes.AltFont = 1;
        else if (family == m_settings.AltFont2)
            attributes.AltFont = 2;
    }

    // Only a format that sets its own foreground is compared; a colour equal to neither setting
    // leaves Mark at None.
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        const quint32 color = ValueOf(format.foreground().color());
        if (color == m_settings.IgnoreColor)
            attributes.Mark = Marking::Ignored;
        else if (color == m_settings.HideColor)
            attributes.Mark = Marking::Hidden;
    }
    return attributes;
}

QString FormattedTextMapping::Read(const QTextDocument &document, int from, int to) const
{
    QString out;
    CharAttributes state;
    // Example: a bold "a" followed by a plain "b" reads as "/b1a/b0b". Had both been bold, the
    // closing transition would add "/b0" after the "b".
    for (const TextRun &run : Runs(document, from, to)) {
        // A line break writes CR LF and leaves state as it is, so attributes carry across lines
        // without repeating their codes.
        if (run.IsLineBreak()) {
            out += LineBreak;
            continue;
        }
        // Pictures come only with text pasted from elsewhere; formatted text cannot hold them.
        QString text = run.Text;
        text.remove(QChar::ObjectReplacementCharacter);
        // A run that held only pictures emits nothing, not even codes for its format.
        if (text.isEmpty())
            continue;
        // A line separator inside a block (a soft line break) is written as CR LF as well.
        text.replace(QChar(QChar::LineSeparator), LineBreak.toString());
        const CharAttributes next = AttributesOf(run.Format);
        AppendTransition(out, state, next);
        state = next;
        out += text;
    }
    // Closing against default attributes writes an off-code for every code still on, so the result
    // ends unformatted.
    AppendTransition(out, state, {});
    return out;
}

CharAttributes FormattedTextMapping::Insert(
    QTextCursor &cursor, const QString &text, CharAttributes attributes) const
{
    TAVFormat parsed;
    // TAVFormat splits the text into code elements and text elements, in order.
    parsed.SetTAVText(WithScriptAliasesReplaced(text));
    for (const FormatElement &element : parsed.Elements()) {
        // A code changes the attributes for the text elements that follow it; each text piece is
        // inserted with the format of the attributes in force at that point.
        if (element.IsCode())
            ApplyCode(attributes, element.Letter, element.State);
        else
            InsertPlain(cursor, element.Text, FormatOf(attributes));
    }
    // The caller can pass these into a later Insert, or use them for trailing text, to continue
    // the same formatting.
    return attributes;
}

QString FormattedTextMapping::Plain(
    const QTextDocument &document, int from, int to, QStringView lineBreak)
{
    QString out;
    // Paragraph separators and in-block line separators both become lineBreak; all other
    // characters pass unchanged, codes included.
    for (const TextRun &run : Runs(document, from, to)) {
        if (run.IsLineBreak())
            out += lineBreak;
        else
            out += QString(run.Text).replace(QChar(QChar::LineSeparator), lineBreak.toString());
    }
    return out;
}

void FormattedTextMapping::InsertPlain(
    QTextCursor &cursor, QStringView text, const QTextCharFormat &format)
{
    qsizetype lineStart = 0;
    // Example: "a\r\nb\rc" inserts "a", a new block, "b", a new block, then "c", with CR LF taken
    // as one break. Text that ends in a break ends with an empty insertion into the new block.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        cursor.insertText(text.mid(lineStart, i - lineStart).toString(), format);
        cursor.insertBlock();
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
    }
    cursor.insertText(text.mid(lineStart).toString(), format);
}

QList<TextRun> FormattedTextMapping::Runs(const QTextDocument &document, int from, int to)
{
    QList<TextRun> runs;
    // Starts at the block that holds from and stops at the first block starting at or after to.
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        // The separator that ends the previous block lies inside the range.
        if (block.position() > from)
            runs.append({ block.position() - 1, QString(QChar::ParagraphSeparator), {} });
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Each fragment is clipped to [from, to), so the runs at the ends of the range hold
            // only the part inside it; fragments wholly outside the range are skipped.
            const int start = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (start < end) {
                runs.append({ start, fragment.text().mid(start - fragment.position(), end - start),
                    fragment.charFormat() });
            }
        }
    }
    return runs;
}

} // namespace tav
