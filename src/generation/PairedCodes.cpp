/*
 * Rewrites formatting codes of three characters into output words: Replace handles one on/off pair
 * such as bold, and ReplaceFontGroups handles the nesting font codes. Both first decide which
 * codes pair up. They then copy the text between codes, so an unpaired code is dropped instead of
 * copied. Replace cuts any stray code out of each copied span, while ReplaceFontGroups records
 * every code's position in one scan and cuts them all in a second pass.
 */
#include "generation/PairedCodes.h"

#include <vector>

namespace tav {

namespace {

// Every code handled here is a slash, a letter and one more character, e.g. "/b1", and the scans
// step past a code by this length.
constexpr qsizetype CodeLength = 3;

// Appends segment without any code of the pair: codes of a pair never overlap one another, so
// one left-to-right pass finds them all.
void AppendWithoutCodes(QString &result, QStringView segment, const PairedCodes::Pair &pair)
{
    qsizetype copied = 0;
    qsizetype slash = segment.indexOf(u'/');
    while (slash >= 0) {
        const QStringView rest = segment.mid(slash);
        // Only a slash that starts the opening or closing code is cut; any other slash, e.g. in
        // "a/b", is copied as text.
        if (rest.startsWith(pair.Open) || rest.startsWith(pair.Close)) {
            result.append(segment.mid(copied, slash - copied));
            copied = slash + CodeLength;
            slash = segment.indexOf(u'/', copied);
        } else {
            slash = segment.indexOf(u'/', slash + 1);
        }
    }
    result.append(segment.mid(copied));
}

struct FontCode
{
    qsizetype Position;
    int Digit; // 0 closes a group
    bool Kept = false;
};

} // namespace

QString PairedCodes::Replace(const QString &text, const Pair &pair)
{
    if (!text.contains(pair.Open) && !text.contains(pair.Close))
        return text;
    const QStringView view(text);
    QString result;
    result.reserve(text.size() + 16);
    qsizetype cursor = 0;
    for (;;) {
        const qsizetype open = text.indexOf(pair.Open, cursor);
        if (open < 0)
            break;
        // The close is searched from just after the opening code, so "/b1/b0" pairs and encloses
        // an empty span.
        const qsizetype close = text.indexOf(pair.Close, open + CodeLength);
        if (close < 0)
            break;
        // Text before the opening code can still hold stray closing codes, which are dropped here.
        AppendWithoutCodes(result, view.mid(cursor, open - cursor), pair);
        result.append(pair.OpenWord);
        AppendWithoutCodes(result, view.mid(open + CodeLength, close - open - CodeLength), pair);
        result.append(pair.CloseWord);
        cursor = close + CodeLength;
    }
    AppendWithoutCodes(result, view.mid(cursor), pair);
    return result;
}

QString PairedCodes::ReplaceFontGroups(
    const QString &text, const FontWords &openWords, QStringView closeWord)
{
    std::vector<FontCode> codes;
    std::vector<std::size_t> openGroups;
    const qsizetype n = text.size();
    // The test i + 2 < n makes sure the third character exists; a slash among the last two
    // characters ends the scan.
    for (qsizetype i = text.indexOf(u'/'); i >= 0 && i + 2 < n; i = text.indexOf(u'/', i + 1)) {
        const char16_t digitChar = text[i + 2].unicode();
        if (text[i + 1] != u'f' || digitChar < u'0' || digitChar > u'9')
            continue;
        const int digit = digitChar - u'0';
        // A digit with no open word is left in the text and takes no part in any group.
        if (digit != 0 && openWords[std::size_t(digit)].isEmpty())
            continue;
        codes.push_back({ i, digit });
        if (digit != 0) {
            openGroups.push_back(codes.size() - 1);
        } else if (!openGroups.empty()) {
            codes.back().Kept = true;
            codes[openGroups.back()].Kept = true;
            openGroups.pop_back();
        }
        // Together with the loop's + 1, the next search starts right after this code, so its own
        // characters are not scanned again.
        i += CodeLength - 1;
    }
    if (codes.empty())
        return text;

    QString result;
    result.reserve(text.size() + 8 * qsizetype(codes.size()));
    qsizetype copied = 0;
    // Every recorded code is cut out, and only kept ones are replaced by their word; e.g.
    // "/f1a/f2b/f0" keeps /f2 and /f0 and drops /f1.
    for (const FontCode &code : codes) {
        result.append(QStringView(text).mid(copied, code.Position - copied));
        if (code.Kept)
            result.append(
                code.Digit == 0 ? closeWord : QStringView(openWords[std::size_t(code.Digit)]));
        copied = code.Position + CodeLength;
    }
    result.append(QStringView(text).mid(copied));
    return result;
}

} // namespace tav
