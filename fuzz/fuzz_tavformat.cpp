// Feeds arbitrary text through the formatted-text routines and checks what they guarantee
// for any input: no crash, nothing but codes added or removed, pieces of the asked size.

#include "FuzzRequire.h"
#include "support/FakeTextSurface.h"
#include "text/TAVFormat.h"
#include "text/TextSubs.h"
#include "text/TextSurface.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>

using namespace tav;
using tav::fuzz::Require;

namespace {

// True when some three characters are a code only when lower-cased («/B1»): there the
// visible-character functions and the case-sensitive parser count differently.
bool HasCaseBlindOnlyCode(const QString &text)
{
    for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
        const QStringView window = QStringView(text).mid(i, 3);
        if (TextSubs::fmtLen(window) == 0 && !TextSubs::IsTAVCode(window))
            return true;
    }
    return false;
}

QString CodeText(const FormatElement &code)
{
    return QStringLiteral("/") + code.Letter + QString::number(code.State);
}

QString Rebuilt(const QList<FormatElement> &elements, bool withCodes)
{
    QString out;
    for (const FormatElement &e : elements) {
        if (!e.IsCode())
            out += e.Text;
        else if (withCodes)
            out += CodeText(e);
    }
    return out;
}

void CheckNormalization(const QString &text)
{
    TAVFormat format;
    format.SetTAVText(text);
    Require(Rebuilt(format.Elements(), true) == text, "parsing loses no character", text);
    for (const FormatElement &e : format.Elements()) {
        Require(e.IsCode() == !e.Letter.isNull(), "an element is text or code", text);
        if (e.IsCode()) {
            Require(TextSubs::IsTAVCode(CodeText(e)), "parsed codes are codes", text);
        }
    }
    const QString plain = Rebuilt(format.Elements(), false);

    const QString normalized = format.TAVText();
    Require(Rebuilt(format.Elements(), false) == plain, "normalising keeps every run", text);
    // At most one closing code per letter is added.
    Require(normalized.size() <= text.size() + 9 * 3, "normalising adds few codes", text);
    Require(TAVFormat::Normalize(text) == normalized, "Normalize is set then get", text);
    if (!text.contains(u'/'))
        Require(normalized == text, "plain text stays", text);
}

void CheckSplits(const QString &text)
{
    TAVFormat format;
    format.SetTAVText(text);
    qsizetype visible = 0;
    for (const FormatElement &e : format.Elements())
        visible += e.Text.size();
    const bool sameCount = !HasCaseBlindOnlyCode(text);
    const qsizetype offsets[] = { 0, 1, 2, 3, visible / 2, visible - 1, visible, visible + 1 };
    for (const qsizetype n : offsets) {
        const QString head = format.SplitAtOffsetFromStart(n);
        const QString tail = format.SplitAtOffsetFromEnd(n);
        if (n <= 0 || n > visible) {
            Require(head.isEmpty() && tail.isEmpty(), "no piece beyond the text", text);
            continue;
        }
        if (sameCount) {
            Require(TextSubs::fmtLen(head) == n, "head has n visible characters", text);
            Require(TextSubs::fmtLen(tail) == n, "tail has n visible characters", text);
        }
    }
}

void CheckVisibleFunctions(const QString &text, qsizetype a, qsizetype b)
{
    const qsizetype length = TextSubs::fmtLen(text);
    const QString left = TextSubs::fmtLeft(text, a);
    const QString right = TextSubs::fmtRight(text, a);
    Require(text.startsWith(left) && text.endsWith(right), "left and right are pieces", text);
    Require(TextSubs::fmtLen(left) == std::min(a, length), "fmtLeft takes n", text);
    Require(TextSubs::fmtLen(right) == std::min(a, length), "fmtRight takes n", text);

    const qsizetype start = a + 1;
    const QString mid = TextSubs::fmtMid(text, start, b);
    const qsizetype available = std::max<qsizetype>(0, length - start + 1);
    const qsizetype expected = b == 0 ? available : std::min(b, available);
    Require(text.contains(mid), "fmtMid is a piece", text);
    Require(TextSubs::fmtLen(mid) == expected, "fmtMid takes length", text);

    // A match may start inside a code, where the visible position means little; only the
    // absence of a crash is checked.
    if (!text.isEmpty()) {
        const QString find = text.mid(a % text.size(), 1 + b % 3);
        TextSubs::fmtInStr(text, find);
        TextSubs::fmtRevInStr(text, find);
    }
}

// The codes the case changes keep, in order (scanned as they scan).
QStringList Codes(const QString &text)
{
    QStringList codes;
    for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
        if (TextSubs::IsTAVCode(QStringView(text).mid(i, 3))) {
            codes.append(text.mid(i, 3));
            i += 2;
        }
    }
    return codes;
}

// True when every code of the original is still in the changed text, in the same order; a
// change may add one ("/b1" raised), never lose one.
bool KeepsCodes(const QStringList &codes, const QString &changed)
{
    qsizetype from = 0;
    for (const QString &code : codes) {
        const qsizetype at = changed.indexOf(code, from);
        if (at < 0)
            return false;
        from = at + code.size();
    }
    return true;
}

bool IsAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

void CheckCaseChanges(const QString &text, qsizetype start, qsizetype selLength)
{
    using Change = QString (*)(const QString &, qsizetype, qsizetype);
    const Change changes[] = { TextSubs::Uppercase, TextSubs::Lowercase, TextSubs::TitleCase,
        TextSubs::ChangeCase, TextSubs::FirstToUpper, TextSubs::FirstToLower };
    // A letter may grow («ß» to «SS», «İ» to «i̇»), so only ASCII text keeps its length.
    const bool ascii = IsAscii(text);
    const QStringList codes = Codes(text);
    for (const Change change : changes) {
        const QString changed = change(text, start, selLength);
        Require(
            !ascii || changed.size() == text.size(), "ASCII case changes keep the length", text);
        Require(KeepsCodes(codes, changed), "codes are kept in order", text);
    }
    const QString capped = TextSubs::InitialCap(text);
    const qsizetype dropped = text.startsWith(u';') ? 1 : 0;
    Require(
        !ascii || capped.size() == text.size() - dropped, "InitialCap changes one character", text);
}

void CheckLineBreaking(const QString &text, double width)
{
    test::FakeTextSurface surface;
    TextSubs subs(surface);
    subs.SetWordWrap(true);
    const int count = subs.LineCount(text, width, 1);
    qsizetype taken = 0;
    // Each GetLine breaks the text again from the start, so only the first lines are checked.
    for (int line = 1; line <= std::min(count, 6); ++line) {
        const QString piece = subs.GetLine(text, width, 1, line);
        // Only a last line of nothing but codes has no visible character.
        Require(!piece.isEmpty() && (line == count || TextSubs::fmtLen(piece) >= 1),
            "every line takes a character", text);
        taken += TextSubs::fmtLen(piece);
    }
    Require(taken <= TextSubs::fmtLen(text), "lines take no more than the text", text);
    Require(subs.GetLine(text, width, 1, count + 1).isEmpty(), "no line after the last", text);

    // Raised, lowered and small-capital text moves the line, so the number of lines that fit
    // the rectangle is not bounded here; each CR LF becomes a three-character line break.
    const QString undrawn = subs.WriteParagraph(text, 0, 0, 5, width, 1, 0);
    Require(subs.LinesPrinted() >= 1, "a paragraph has a line", text);
    Require(undrawn.size() <= text.size() + text.count(QStringLiteral("\r\n")),
        "undrawn text is a rest", text);
}

void CheckText(const QString &text, qsizetype a, qsizetype b)
{
    CheckNormalization(text);
    CheckSplits(text);
    CheckVisibleFunctions(text, a, b);
    CheckCaseChanges(text, a, b);
    // Line breaking measures the rest of the text for every line; a short prefix is enough.
    CheckLineBreaking(text.left(60), 0.5 + double(b % 12));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const qsizetype a = size > 0 ? data[0] % 16 : 0;
    const qsizetype b = size > 1 ? data[1] % 8 : 0;

    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2)
        utf16[qsizetype(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));
    CheckText(utf16, a, b);

    CheckText(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)), a, b);
    return 0;
}
