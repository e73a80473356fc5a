/*
 * Turns index headings and locators into text keys that order correctly when compared as plain
 * strings. MakeSortKey joins one key per heading level, each from HeadingKey: translations,
 * lowering, format-code removal, ignored leading words, dates, numbers and names, then the
 * method's character rules in Sort, and the collator when one is set. MakePageKey splits a locator
 * with the member m_entryLocators and pads the numbers in each part. A value that should sort but
 * not print is written as an ignored span holding the text, followed by a hidden span holding the
 * value; the last steps delete the ignored spans and unwrap the hidden ones. SetSettings derives
 * the character sets, break items and collator that every step reads.
 */
#include "text/Sorting.h"

#include "text/RomanNumerals.h"
#include "text/SortLanguage.h"
#include "text/TextSubs.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace tav {

namespace {

const QString LevelSeparator = QStringLiteral("  ");
const QString Space = QStringLiteral(" ");
constexpr qsizetype CodeLength = SortCodes::CodeLength;
const QString &HiddenOn = SortCodes::HiddenOn;
const QString &HiddenOff = SortCodes::HiddenOff;
const QString &IgnoredOn = SortCodes::IgnoredOn;
const QString &IgnoredOff = SortCodes::IgnoredOff;

// The first n code units of text, one fewer where the cut would split a surrogate pair: a
// key ending in half a character would not read back from the database as it was written.
QString LeftWhole(const QString &text, qsizetype n)
{
    // An n of zero or less gives an empty string, and an n at or past the size gives the whole
    // text; when code units 4 and 5 form one pair, n = 5 gives 4 units.
    if (n <= 0 || n >= text.size())
        return n <= 0 ? QString() : text;
    return text.left(text[n].isLowSurrogate() && text[n - 1].isHighSurrogate() ? n - 1 : n);
}

// The text in lower case. Keys are built from mostly plain ASCII text, which is lowered
// here without the Unicode case tables; the result is the same as toLower() gives.
QString Lowered(const QString &text)
{
    const char16_t *begin = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *end = begin + text.size();
    const char16_t *firstUpper = begin;
    // The first loop stops at the first capital and hands off to toLower at any unit of 0x80 or
    // above; a text with neither comes back unchanged, with no copy made.
    for (; firstUpper != end; ++firstUpper) {
        if (*firstUpper >= 0x80)
            return text.toLower();
        if (*firstUpper >= u'A' && *firstUpper <= u'Z')
            break;
    }
    if (firstUpper == end)
        return text;
    for (const char16_t *c = firstUpper; c != end; ++c) {
        if (*c >= 0x80)
            return text.toLower();
    }
    QString result = text;
    QChar *out = result.data();
    // Only A to Z move up by 32 ("Key" becomes "key"); work starts at the first capital, since
    // nothing before it needs lowering.
    for (qsizetype i = firstUpper - begin; i < result.size(); ++i) {
        if (out[i] >= u'A' && out[i] <= u'Z')
            out[i] = QChar(out[i].unicode() + (u'a' - u'A'));
    }
    return result;
}

} // namespace

Sorting::Sorting()
{
    m_entryLocators.ConfigureForEntry(
        QStringLiteral(":"), QStringLiteral("~"), QStringLiteral(":"), QStringLiteral("."));
    // A new object already builds keys under word-by-word CMS with one subheading level.
    SetSettings(SortSettings::ForMethod(SortSettings::WordByWordCms));
    SetSubheadingLevels(1);
}

void Sorting::SetSettings(const SortSettings &settings)
{
    m_settings = settings;
    // Only five break items are ever looked for.
    m_breakItems = settings.lists.breaks.isEmpty() ? QStringList()
                                                   : settings.lists.breaks.split(u'_').mid(0, 5);
    QString breakStarts;
    for (const QString &item : std::as_const(m_breakItems)) {
        // Only each item's first character goes into m_breakStarts, a quick test that Sort applies
        // before calling BreakAt.
        if (!item.isEmpty())
            breakStarts += item[0];
    }
    m_breakStarts = CharacterSet(breakStarts);
    m_ignoredChars = CharacterSet(settings.lists.ignored);
    m_spaceChars = CharacterSet(settings.lists.spaceChars);
    m_symbols = CharacterSet(settings.lists.symbols);
    m_ignoreWords.clear();
    // Ignore words are stored lowered, and IgnoreLeadingWords lowers each word before looking it
    // up, so the match ignores case.
    for (const QString &word : settings.ignoreWords)
        m_ignoreWords.insert(word.toLower());
    // A language no locale answers to sorts by the rules without one, as an empty name does;
    // the style dialog and the command line refuse such a name before it is stored.
    if (settings.language.isEmpty())
        m_collator.reset();
    else if (!m_collator || m_collator->Language() != SortLanguage::Canonical(settings.language))
        m_collator = LanguageCollator::Open(settings.language);
}

void Sorting::SetSubheadingLevels(int levels)
{
    // Levels are held to 0..3. For 1 level: 256/2 - 4 = 124, so m_maxKeySize is 124 and
    // m_halfMaxKeySize is 62; for 0 levels it is 254, and for 3 it is 56.
    m_subheadingLevels = qBound(0, levels, 3);
    const int parts = m_subheadingLevels + 1;
    // Every level gets an equal share of the 256 characters, less its separators, so the
    // whole key stays within the stored field.
    m_maxKeySize = static_cast<int>(std::lround(256.0 / parts - (2.0 * m_subheadingLevels + 2)));
    if (m_maxKeySize * parts >= 256)
        --m_maxKeySize;
    m_halfMaxKeySize = static_cast<int>(std::nearbyint(m_maxKeySize / 2.0));
}

bool Sorting::IsCrossReference(const QString &page)
{
    // Only the first four characters are compared, ignoring case, so "See also 12" counts and a
    // bare "see" does not.
    return QStringView(page).left(4).compare(u"see ", Qt::CaseInsensitive) == 0;
}

bool Sorting::IsInteger(const QString &text)
{
    // The empty string is not an integer; any other text must consist only of characters that
    // IsIntegerdigit accepts.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!IsIntegerdigit(c))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- sort keys

QString Sorting::MakeSortKey(const QString &main, const QString &sub1, const QString &sub2,
    const QString &sub3, const QString &page)
{
    const QString *fields[] = { &main, &sub1, &sub2, &sub3 };
    QString key;
    key.reserve(MaxStoredKeySize);
    // Without page sorting, only levels up to m_subheadingLevels get a key, each followed by the
    // two-space separator through level 2; with one level the key reads main, "  ", sub1, "  ".
    if (!m_settings.sortByPage) {
        for (int level = 0; level <= m_subheadingLevels; ++level) {
            key += HeadingSortKey(*fields[level], level);
            if (level < 3)
                key += LevelSeparator;
        }
        return key;
    }
    for (int level = 0; level <= 3; ++level) {
        const QString headingKey = HeadingSortKey(*fields[level], level);
        // With page sorting, all four levels are keyed. At sortByPageLevel, when that heading is
        // not empty, the page key goes in front of the heading key, and each is cut to half the
        // key size.
        if (level == m_settings.sortByPageLevel && !fields[level]->isEmpty())
            key += LeftWhole(MakePageKey(page), m_halfMaxKeySize)
                + LeftWhole(headingKey, m_halfMaxKeySize);
        else
            key += headingKey;
        if (level < 3)
            key += LevelSeparator;
    }
    return key;
}

QString Sorting::SortHeadingField(const QString &text, int level) const
{
    return HeadingKey(text, level, true);
}

QString Sorting::HeadingSortKey(const QString &text, int level) const
{
    const QString sortForm = SortHeadingField(text, level);
    if (!m_collator)
        return sortForm;
    // With a collator, the sort form is turned into collation-key text and cut again to
    // m_maxKeySize; without one, the sort form is the key.
    return m_collator->KeyText(sortForm).left(m_maxKeySize);
}

QString Sorting::SortPageField(const QString &text) const
{
    // A page field is keyed as level 0 and never loses leading words.
    return HeadingKey(text, 0, false);
}

QString Sorting::HeadingKey(const QString &text, int level, bool ignoreLeadingWords) const
{
    if (text.isEmpty())
        return {};
    // The text is cut to MaxStoredKeySize before any other step; lowering runs before format codes
    // are removed, so "/B1" becomes "/b1" and is removed with the rest.
    QString key = SortCodes::RemoveFormatCodes(
        Lowered(LeftWhole(HandleTranslations(text), MaxStoredKeySize)));
    // Ignored words are marked before dates and numbers are parsed. ProcessSortCodes later deletes
    // every ignored span these steps wrote, Sort applies the character rules, and
    // RemoveHiddenTextCodes unwraps the hidden values so they stay in the key.
    if (ignoreLeadingWords)
        key = IgnoreLeadingWords(key, level);
    if (m_settings.dates)
        key = ParseForDates(key, false);
    if (m_settings.arabic)
        key = ParseForNumbers(key);
    if (m_settings.nameIndex)
        key = HandleNameSorting(key);
    CodeStatus status = CodeStatusOk;
    key = SortCodes::RemoveHiddenTextCodes(
        Sort(ProcessSortCodes(key, m_settings.ignoreTextInParens, status)));
    // Leading spaces, for instance from a first character that Sort turned into a space, are cut
    // before the final length limit.
    qsizetype firstNonSpace = 0;
    while (firstNonSpace < key.size() && key[firstNonSpace] == u' ')
        ++firstNonSpace;
    return LeftWhole(key.mid(firstNonSpace), m_maxKeySize);
}

QString Sorting::HandleTranslations(const QString &text) const
{
    // Rows are applied in table order, each replacing every occurrence, so a later row can act on
    // the output of an earlier one.
    if (m_settings.translations.isEmpty())
        return text;
    // Rows whose first character does not occur in the text are passed by without a
    // search; the set is taken again after each replacement.
    QString result = text;
    CharacterSet present(result);
    for (const Translation &row : m_settings.translations) {
        // An empty text would match between every pair of characters.
        if (row.text.isEmpty() || !present.Contains(row.text[0]) || !result.contains(row.text))
            continue;
        result.replace(row.text, row.translation, Qt::CaseSensitive);
        present = CharacterSet(result);
    }
    return result;
}

QString Sorting::IgnoreLeadingWords(const QString &text, int level) const
{
    // Nothing is marked when ignore words are off, when level 0 is exempt through
    // ignoreWordsNotInMain, when the list is empty, or when the text has no space; a word is
    // ignored only when a space follows it.
    if (!m_settings.useIgnoreWords || (level == 0 && m_settings.ignoreWordsNotInMain)
        || m_settings.ignoreWords.isEmpty() || !text.contains(u' '))
        return text;
    QString prefix;
    QString rest = text;
    for (;;) {
        const qsizetype space = rest.indexOf(u' ');
        if (space < 0)
            break;
        const QString word = rest.left(space);
        // Words are taken from the front while they are in the list: with "the" and "a" listed,
        // "the a team" becomes "/y1the /y0/y1a /y0team", and a last word with no space after it is
        // never ignored.
        if (!m_ignoreWords.contains(word.toLower()))
            break;
        prefix += IgnoredOn + word + u' ' + IgnoredOff;
        rest = rest.mid(space + 1);
    }
    return prefix + rest;
}

QString Sorting::ProcessSortCodes(const QString &text, bool ignoreParens, CodeStatus &status)
{
    status = CodeStatusOk;
    QString result = text;
    // Only the first "(" and the first ")" are looked at: "a (b) c (d)" loses only "(b)", and a
    // ")" before the first "(" leaves the text alone.
    if (ignoreParens) {
        const qsizetype open = result.indexOf(u'(');
        const qsizetype close = result.indexOf(u')');
        if (open >= 0 && close > open)
            result.remove(open, close - open + 1);
    }
    if (!SortCodes::HasCode(result))
        return result;
    for (;;) {
        const qsizetype on = result.indexOf(IgnoredOn);
        if (on < 0)
            break;
        // Each ignored span is deleted along with its content; an "/y1" with no "/y0" after it
        // sets the status and stays in the text, along with everything after it.
        const qsizetype off = result.indexOf(IgnoredOff, on + CodeLength);
        if (off < 0) {
            status = CodeStatusUnmatchedIgnored;
            break;
        }
        result.remove(on, off + CodeLength - on);
    }
    return result;
}

int Sorting::BreakAt(const QString &text, qsizetype position) const
{
    // Items are tried in list order, so the first one that starts at position wins, and its index
    // becomes the marker's digit.
    const QStringView rest = QStringView(text).mid(position);
    for (int item = 0; item < m_breakItems.size(); ++item) {
        if (!m_breakItems[item].isEmpty() && rest.startsWith(m_breakItems[item]))
            return item;
    }
    return -1;
}

QString Sorting::Sort(const QString &text) const
{
    // Ascii and empty text pass through unchanged.
    if (m_settings.method == SortSettings::Ascii || text.isEmpty())
        return text;

    qsizetype start = 0;
    // With sortFirstLetter, a leading symbol bypasses the space and ignored rules, so "#1" keeps
    // its "#". This does not apply when the text opens a hidden span, or to a leading ";" when
    // initialCapsInAnyLevel is set.
    if (m_settings.sortFirstLetter && m_symbols.Contains(text[0]) && !text.startsWith(HiddenOn)
        && !(text[0] == u';' && m_settings.initialCapsInAnyLevel))
        start = 1;

    // The rules run as one pass that writes each character once. Outside hidden spans (and
    // after the kept first symbol) the first break is marked "~n~", space characters become
    // spaces and ignored characters are dropped, in that order for every character; over
    // the whole text, ISO methods read "&" as "!" and runs of spaces collapse to one.
    const bool iso = m_settings.method == SortSettings::LetterByLetterIso
        || m_settings.method == SortSettings::WordByWordIso;
    // At most one break is marked, and its marker is at most two characters longer than
    // the break item it stands for.
    QString result(text.size() + 2, Qt::Uninitialized);
    QChar *out = result.data();
    qsizetype length = 0;
    const auto put = [&](QChar c) {
        // A space is dropped when the output already ends in one, so "a  b" becomes "a b"; this
        // also holds inside hidden spans.
        if (c == u' ' && length > 0 && out[length - 1] == u' ')
            return;
        out[length++] = iso && c == u'&' ? QChar(u'!') : c;
    };
    const auto putOutsideHidden = [&](QChar c) {
        if (m_spaceChars.Contains(c))
            c = u' ';
        if (!m_ignoredChars.Contains(c))
            put(c);
    };
    for (qsizetype i = 0; i < start; ++i)
        put(text[i]);
    bool breakMarked = m_breakItems.isEmpty();
    const qsizetype n = text.size();
    qsizetype i = start;
    while (i < n) {
        // A hidden span, up to its "/z0" or to the end when none follows, goes through put only,
        // so its characters are never ignored or turned into spaces.
        if (text[i] == u'/' && QStringView(text).mid(i, CodeLength) == HiddenOn) {
            const qsizetype off = text.indexOf(HiddenOff, i + CodeLength);
            const qsizetype end = off < 0 ? n : off + CodeLength;
            for (; i < end; ++i)
                put(text[i]);
            continue;
        }
        // Only the first break is marked. Under word-by-word CMS, with the items " (", "," and "
        // ", "smith, john" gives "smith~2~ john", which RankBreakMarkers turns into "smith 2
        // john"; later breaks stay plain characters.
        if (!breakMarked && m_breakStarts.Contains(text[i])) {
            if (const int item = BreakAt(text, i); item >= 0) {
                for (const QChar c : { QChar(u'~'), QChar(u'1' + item), QChar(u'~') })
                    putOutsideHidden(c);
                breakMarked = true;
                i += m_breakItems[item].size();
                continue;
            }
        }
        putOutsideHidden(text[i]);
        ++i;
    }
    result.truncate(length);
    RankBreakMarkers(result);
    return result;
}

void Sorting::RankBreakMarkers(QString &text)
{
    // Each "~n~" becomes " n", the highest rank replaced first over the whole text. Nearly
    // always the text holds just the one marker written above, which is replaced in place.
    const qsizetype first = text.indexOf(u'~');
    if (first < 0)
        return;
    const auto isMarkerAt = [&text](qsizetype i) {
        return i + 2 < text.size() && text[i + 2] == u'~' && text[i + 1] >= u'1'
            && text[i + 1] <= u'5';
    };
    // A single well-formed marker is rewritten in place. For "a~2~b", the first "~" is removed,
    // the digit is copied over the second "~", and a space takes the digit's old place, giving "a
    // 2b".
    if (isMarkerAt(first) && text.indexOf(u'~', first + 3) < 0) {
        text.remove(first, 1);
        text[first + 1] = text[first];
        text[first] = u' ';
        return;
    }
    static const QString markers[] = { QStringLiteral("~5~"), QStringLiteral("~4~"),
        QStringLiteral("~3~"), QStringLiteral("~2~"), QStringLiteral("~1~") };
    static const QString ranks[] = { QStringLiteral(" 5"), QStringLiteral(" 4"),
        QStringLiteral(" 3"), QStringLiteral(" 2"), QStringLiteral(" 1") };
    // Otherwise each marker is replaced everywhere, from "~5~" down to "~1~"; a "~" that forms no
    // marker stays.
    for (int k = 0; k < 5; ++k) {
        if (text.contains(markers[k]))
            text.replace(markers[k], ranks[k]);
    }
}

// ---------------------------------------------------------------- numbers and names

namespace {

// Copies a format code or a closed sort span at position i of text into out; returns the
// characters consumed (0 when none stands there).
qsizetype CopyCodeOrSpan(const QString &text, qsizetype i, QString &out, bool sortSpansWhole)
{
    // Codes are recognised in either case. With sortSpansWhole, a closed ignored or hidden span is
    // copied whole, so text already given a value is never parsed again; an unclosed span, or any
    // span when sortSpansWhole is false, copies only its opening code.
    if (text[i] != u'/' || i + CodeLength > text.size())
        return 0;
    const QString code = text.mid(i, CodeLength);
    const QString lower = code.toLower();
    if (lower == IgnoredOn || lower == HiddenOn) {
        const QString &off = lower == IgnoredOn ? IgnoredOff : HiddenOff;
        const qsizetype end = text.indexOf(off, i + CodeLength, Qt::CaseInsensitive);
        const qsizetype spanEnd = (sortSpansWhole && end >= 0) ? end + CodeLength : i + CodeLength;
        out += QStringView(text).mid(i, spanEnd - i);
        return spanEnd - i;
    }
    const QChar letter = lower[1];
    const QChar state = lower[2];
    const bool format = (SortCodes::IsFormatLetter(letter) && (state == u'0' || state == u'1'))
        || (letter == u'f' && state >= u'0' && state <= u'2');
    // A slash that begins no format code, "/y0" or "/z0" returns 0, and the caller copies it as a
    // plain character.
    if (!format && lower != IgnoredOff && lower != HiddenOff)
        return 0;
    out += code;
    return CodeLength;
}

// A page number's key is its value at five digits or more, so that zeros typed in front
// ("045", "010045") do not move it.
QString PaddedValue(QStringView digits)
{
    qsizetype first = 0;
    // Leading zeros go but one digit always stays: "045" gives "00045", "0" gives "00000", and
    // "123456" is kept whole.
    while (first + 1 < digits.size() && digits[first] == u'0')
        ++first;
    return digits.mid(first).toString().rightJustified(5, u'0');
}

QString HiddenValue(const QString &written, const QString &value)
{
    return IgnoredOn + written + IgnoredOff + HiddenOn + value + HiddenOff;
}

// Replaces each maximal run of the characters accepted by inRun with what makeKey gives,
// copying codes and sort spans unchanged.
template <typename InRun, typename MakeKey>
QString ReplaceRuns(const QString &text, InRun inRun, MakeKey makeKey)
{
    // A text with no integer digit comes back as it is, without a scan for codes.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return Sorting::IsIntegerdigit(c); }))
        return text;
    QString result;
    result.reserve(text.size() + 32);
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype consumed = CopyCodeOrSpan(text, i, result, true);
        if (consumed > 0) {
            i += consumed;
            continue;
        }
        // Runs are maximal and stop at codes, so with integer digits "12a34" gives the two runs
        // "12" and "34", each replaced by makeKey.
        if (inRun(text[i])) {
            qsizetype end = i;
            while (end < n && inRun(text[end]))
                ++end;
            result += makeKey(text.mid(i, end - i));
            i = end;
            continue;
        }
        result += text[i];
        ++i;
    }
    return result;
}

} // namespace

QString Sorting::ParseForNumbers(const QString &text)
{
    // A run that is just "." is kept as it stands, with no value given to it.
    return ReplaceRuns(text, &Sorting::IsNumberDigit,
        [](const QString &run) { return run == QStringLiteral(".") ? run : FormatNumber(run); });
}

QString Sorting::FormatNumber(const QString &number)
{
    // At least five integer digits and exactly five decimals, so numbers compare as text.
    const qsizetype point = number.indexOf(u'.');
    // Only the first point divides the integer from the fraction, and later points are dropped:
    // "3.1.4" gives "3" and "14", so the hidden value is "00003.14000", after "3.1.4" in an
    // ignored span.
    QString integer = point < 0 ? number : number.left(point);
    QString fraction = point < 0 ? QString() : number.mid(point + 1);
    fraction.remove(u'.');
    qsizetype firstSignificant = 0;
    while (firstSignificant < integer.size() - 1 && integer[firstSignificant] == u'0')
        ++firstSignificant;
    integer = integer.mid(firstSignificant).rightJustified(5, u'0');
    fraction = fraction.left(5).leftJustified(5, u'0');
    return HiddenValue(number, integer + u'.' + fraction);
}

QString Sorting::ParseLocatorForIntegers(const QString &text)
{
    // Each run of integer digits is written in an ignored span, followed by its padded value in a
    // hidden one: "12" becomes "/y112/y0/z100012/z0".
    return ReplaceRuns(text, &Sorting::IsIntegerdigit,
        [](const QString &run) { return HiddenValue(run, PaddedValue(run)); });
}

QString Sorting::HandleNameSorting(const QString &text)
{
    // The whole text is lowered first, so "McLean" becomes "maclean" and "m'kay" becomes "mackay".
    // "st. paul" becomes "Saint paul", and only the first apostrophe left after that is removed,
    // so "o'neil" becomes "oneil".
    QString result = text.toLower();
    if (result.startsWith(QStringLiteral("m'")) || result.startsWith(QStringLiteral("mc")))
        result.replace(0, 2, QStringLiteral("mac"));
    if (result.startsWith(QStringLiteral("st. ")))
        result.replace(0, 3, QStringLiteral("Saint"));
    const qsizetype apostrophe = result.indexOf(u'\'');
    if (apostrophe >= 0)
        result.remove(apostrophe, 1);
    return result;
}

// ---------------------------------------------------------------- roman numerals

QString Sorting::RomanToArabic(const QString &text)
{
    return RomanNumerals::RomanToArabic(text);
}

QString Sorting::ParseForRoman(const QString &text)
{
    QStringList words = text.split(u' ');
    for (QString &word : words) {
        // Only words written with a leading "#" are tried. When RomanNumerals::Value of the rest
        // is positive, the numeral without "#" goes into an ignored span and the value, padded to
        // five digits (14 as "00014"), into a hidden one.
        if (!word.startsWith(u'#'))
            continue;
        const int value = RomanNumerals::Value(word.mid(1));
        if (value > 0)
            word = HiddenValue(word.mid(1), QString::number(value).rightJustified(5, u'0'));
    }
    QString result = words.join(u' ');
    // Splitting and joining on " " keep the spaces as they were, so this drops only spaces that
    // ended the input.
    while (result.endsWith(u' '))
        result.chop(1);
    return result;
}

QString Sorting::ParseForRomanPage(const QString &text)
{
    QStringList words = text.split(u' ');
    for (QString &word : words) {
        // Every word is tried here, with no "#" needed; the two spaces sit between the ignored
        // numeral and its hidden value.
        const int value = RomanNumerals::Value(word);
        if (value > 0) {
            // The two spaces put roman pages ahead of arabic ones.
            word = IgnoredOn + word + IgnoredOff + QStringLiteral("  ") + HiddenOn
                + QString::number(value).rightJustified(5, u'0') + HiddenOff;
        }
    }
    QString result = words.join(u' ');
    while (result.endsWith(u' '))
        result.chop(1);
    return result;
}

// ---------------------------------------------------------------- dates

namespace {

// One run of characters between separators, with every role it could play. The flags can hold
// several roles at once: "12" is a month, a day and a year.
struct DateToken
{
    QString text;
    qsizetype start = 0;
    int flags = 0; // 1 year, 2 month, 4 day
    QString year; // four digits
    QString month; // two digits
    QString day; // two digits
    bool monthByName = false;
};

enum DateFlag { YearFlag = 1, MonthFlag = 2, DayFlag = 4 };

// The current year, looked up at most once a minute: asking for the local date reads the
// time-zone files, which would dominate building a million keys.
int CurrentYear()
{
    // The year is held in function statics and read again once at least 60 seconds have passed;
    // with checkedAt starting at 0, the first call always reads it.
    static qint64 checkedAt = 0;
    static int year = 0;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now - checkedAt >= 60) {
        checkedAt = now;
        year = QDate::currentDate().year();
    }
    return year;
}
// At most 400 tokens are cut from one text; anything after them is never examined for dates.
constexpr int MaxDateTokens = 400;

const QStringList &MonthNames()
{
    static const QStringList names
        = { QStringLiteral("january"), QStringLiteral("february"), QStringLiteral("march"),
              QStringLiteral("april"), QStringLiteral("may"), QStringLiteral("june"),
              QStringLiteral("july"), QStringLiteral("august"), QStringLiteral("september"),
              QStringLiteral("october"), QStringLiteral("november"), QStringLiteral("december") };
    return names;
}

// "01" to "max" or "1" to "9" read as a two-digit number; 0 otherwise.
int SmallNumber(const QString &token, int max)
{
    // Two characters must both be digits, so "07" gives 7, while "00", and "13" with a max of 12,
    // give 0; a single "1" to "9" stands for itself.
    if (token.size() == 2 && Sorting::IsInteger(token)) {
        const int value = token.toInt();
        return value >= 1 && value <= max ? value : 0;
    }
    if (token.size() == 1 && token[0] >= u'1' && token[0] <= u'9')
        return token[0].unicode() - u'0';
    return 0;
}

// Every date holds a digit or a month name, whose first three letters suffice: texts
// without either are passed by before they are cut into tokens.
bool MayHoldDate(const QString &text)
{
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return Sorting::IsIntegerdigit(c); }))
        return true;
    const qsizetype n = text.size();
    // Each position whose character can begin a month name is compared, ignoring case, with the
    // first three letters of every month, so "Dec" passes and "dex" does not.
    for (qsizetype i = 0; i + 3 <= n; ++i) {
        if (!QStringLiteral("jfmasondJFMASOND").contains(text[i]))
            continue;
        const QStringView three = QStringView(text).mid(i, 3);
        for (const QString &month : MonthNames()) {
            if (three.compare(QStringView(month).left(3), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

QString Sorting::ParseForDates(const QString &text, bool pageMode) const
{
    if (!MayHoldDate(text))
        return text;
    // Page mode splits on ".", "/", space and apostrophe; headings split on space, "-", "/", ","
    // and ".". A code that TextSubs::IsTAVCode accepts is skipped and also ends a token.
    const QString separators = pageMode ? QStringLiteral("./ '") : QStringLiteral(" -/,.");
    const int thisYear = CurrentYear();
    const QString currentCentury = QString::number(thisYear).left(2);
    // A missing year becomes this year when assumeCurrentCentury is set or defaultYear is 0;
    // otherwise it becomes defaultYear. Either way it is padded to four digits.
    const QString defaultYear = QString::number(
        m_settings.assumeCurrentCentury || m_settings.defaultYear == 0 ? thisYear
                                                                       : m_settings.defaultYear)
                                    .rightJustified(4, u'0');

    std::vector<DateToken> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && static_cast<int>(tokens.size()) < MaxDateTokens) {
        if (text[i] == u'/' && TextSubs::IsTAVCode(QStringView(text).mid(i, CodeLength))) {
            i += CodeLength;
            continue;
        }
        if (separators.contains(text[i])) {
            ++i;
            continue;
        }
        DateToken token;
        token.start = i;
        while (i < n && !separators.contains(text[i])
            && !(text[i] == u'/' && TextSubs::IsTAVCode(QStringView(text).mid(i, CodeLength))))
            ++i;
        token.text = text.mid(token.start, i - token.start);
        tokens.push_back(token);
    }

    for (DateToken &token : tokens) {
        const QString lower = token.text.toLower();
        // Tokens of up to nine characters, the length of "september", are tried as month names,
        // whole or by their first three letters ("sep").
        if (lower.size() <= 9) {
            for (int m = 0; m < 12; ++m) {
                if (lower == MonthNames()[m] || lower == MonthNames()[m].left(3)) {
                    token.flags |= MonthFlag;
                    token.monthByName = true;
                    token.month = QString::number(m + 1).rightJustified(2, u'0');
                }
            }
            if (const int month = SmallNumber(lower, 12)) {
                token.flags |= MonthFlag;
                token.month = QString::number(month).rightJustified(2, u'0');
            }
        }
        // Only tokens of one or two characters can be days, and only in the range 1 to 31.
        if (lower.size() < 3) {
            if (const int day = SmallNumber(lower, 31)) {
                token.flags |= DayFlag;
                token.day = QString::number(day).rightJustified(2, u'0');
            }
        }
        if (IsInteger(lower)) {
            const int value = lower.toInt();
            // A two-digit year takes the current century, or uses a window: with greaterThan 21
            // and lessThan 99, "45" falls inside and gets userCentury1 (19, giving "1945"), while
            // "05" gets userCentury2 ("2005"). When greaterThan is the larger of the two, the
            // window wraps around.
            if (lower.size() == 2) {
                token.flags |= YearFlag;
                QString century = currentCentury;
                if (!m_settings.assumeCurrentCentury) {
                    const int y1 = m_settings.greaterThan;
                    const int y2 = m_settings.lessThan;
                    const bool inWindow
                        = y2 >= y1 ? (value >= y1 && value <= y2) : (value >= y1 || value <= y2);
                    century = QString::number(
                        inWindow ? m_settings.userCentury1 : m_settings.userCentury2)
                                  .rightJustified(2, u'0');
                }
                token.year = century + lower;
            } else if (lower.size() == 3 && value >= 100) {
                token.flags |= YearFlag;
                token.year = u'0' + lower;
            } else if (lower.size() == 4 && value >= 1000 && value <= 2998) {
                token.flags |= YearFlag;
                token.year = lower;
            }
        }
    }

    // Each pattern names the role of consecutive tokens.
    struct Pattern
    {
        std::vector<int> roles;
    };
    // At each start, the three-token forms are tried before the two-token ones. Among the
    // two-token forms, page mode tries month-year before month-day, and headings the reverse.
    const std::vector<Pattern> threeTokenForms = { { { MonthFlag, DayFlag, YearFlag } },
        { { DayFlag, MonthFlag, YearFlag } }, { { YearFlag, MonthFlag, DayFlag } } };
    const std::vector<Pattern> twoTokenForms = pageMode
        ? std::vector<Pattern> { { { MonthFlag, YearFlag } }, { { YearFlag, MonthFlag } },
              { { MonthFlag, DayFlag } }, { { DayFlag, MonthFlag } } }
        : std::vector<Pattern> { { { MonthFlag, DayFlag } }, { { DayFlag, MonthFlag } },
              { { MonthFlag, YearFlag } }, { { YearFlag, MonthFlag } } };
    // A form matches when each consecutive token has the form's role among its flags, and fails
    // when too few tokens remain.
    const auto matches = [&](size_t t, const Pattern &pattern) {
        if (t + pattern.roles.size() > tokens.size())
            return false;
        for (size_t k = 0; k < pattern.roles.size(); ++k) {
            if (!(tokens[t + k].flags & pattern.roles[k]))
                return false;
        }
        return true;
    };
    const auto dateValue = [&](size_t t, const Pattern &pattern) {
        // Roles that a form lacks fall back to the default year and "00": with a default year of
        // 1997, "march 5" read as month then day gives "19970305".
        QString year = defaultYear, month = QStringLiteral("00"), day = QStringLiteral("00");
        for (size_t k = 0; k < pattern.roles.size(); ++k) {
            const DateToken &token = tokens[t + k];
            if (pattern.roles[k] == YearFlag)
                year = token.year;
            else if (pattern.roles[k] == MonthFlag)
                month = token.month;
            else
                day = token.day;
        }
        return year + month + day;
    };

    // Only the first date is replaced: the earliest token that starts a form or is a month name.
    // Its tokens, from the first one's start to the last one's end, become the written text in an
    // ignored span, followed by year, month and day in a hidden one.
    for (size_t t = 0; t < tokens.size(); ++t) {
        const Pattern *found = nullptr;
        for (const auto *forms : { &threeTokenForms, &twoTokenForms }) {
            for (const Pattern &pattern : *forms) {
                if (matches(t, pattern)) {
                    found = &pattern;
                    break;
                }
            }
            if (found)
                break;
        }
        QString value;
        size_t last = t;
        if (found) {
            value = dateValue(t, *found);
            last = t + found->roles.size() - 1;
        } else if (tokens[t].monthByName) {
            value = defaultYear + tokens[t].month + QStringLiteral("00");
        } else {
            continue;
        }
        const qsizetype from = tokens[t].start;
        const qsizetype to = tokens[last].start + tokens[last].text.size();
        return text.left(from) + HiddenValue(text.mid(from, to - from), value) + text.mid(to);
    }
    return text;
}

// ---------------------------------------------------------------- page keys

QString Sorting::IntegerStep(const QString &text) const
{
    const QString integers = ParseLocatorForIntegers(text);
    // Integers are padded first; roman page numbers are converted afterwards, and only when roman
    // is set.
    return m_settings.roman ? ParseForRomanPage(integers) : integers;
}

QString Sorting::LocatorPart(const QString &part, bool withDates) const
{
    if (part.isEmpty())
        return part;
    CodeStatus status = CodeStatusOk;
    const QString dated = withDates ? ParseForDates(part, true) : part;
    // With no roman numerals, no parenthesis rule and no codes, the direct PaddedIntegers path
    // gives the same text as the full step.
    if (!m_settings.roman && !m_settings.ignoreTextInParens && !SortCodes::HasCode(dated))
        return PaddedIntegers(dated);
    return ProcessSortCodes(IntegerStep(dated), m_settings.ignoreTextInParens, status);
}

QString Sorting::PaddedIntegers(const QString &text)
{
    // What the integer step followed by the removal of ignored spans leaves of a text
    // without codes: each run of digits only as its hidden padded value. Built directly,
    // since nearly every locator part takes this road.
    const qsizetype n = text.size();
    qsizetype runs = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // Runs are counted first to size the buffer: "p12-3" has two runs, so there is room for n
        // + 2 * 10 characters.
        if (IsIntegerdigit(text[i]) && (i == 0 || !IsIntegerdigit(text[i - 1])))
            ++runs;
    }
    // Each run of digits grows by its two codes and at most four padding zeros.
    QString result(n + runs * (2 * CodeLength + 4), Qt::Uninitialized);
    QChar *out = result.data();
    const auto put = [&out](QStringView part) { out = std::copy(part.begin(), part.end(), out); };
    for (qsizetype i = 0; i < n;) {
        if (!IsIntegerdigit(text[i])) {
            *out++ = text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < n && IsIntegerdigit(text[end]))
            ++end;
        // Leading zeros go but one digit stays, then zeros pad the run to five: "045" becomes
        // "/z100045/z0", with no ignored copy of the written form.
        while (i + 1 < end && text[i] == u'0')
            ++i;
        put(HiddenOn);
        for (qsizetype pad = end - i; pad < 5; ++pad)
            *out++ = u'0';
        put(QStringView(text).mid(i, end - i));
        put(HiddenOff);
        i = end;
    }
    result.truncate(out - result.constData());
    return result;
}

QString Sorting::ParseLocatorForFormatting(const QString &text) const
{
    QString result = text;
    // Off-codes for italic, bold and underline are deleted and their on-codes become priority
    // digits: with the default ranks, "/b1" becomes "1" and "/i1" becomes "2"; all other codes
    // stay.
    result.remove(QStringLiteral("/i0"));
    result.remove(QStringLiteral("/b0"));
    result.remove(QStringLiteral("/u0"));
    result.replace(QStringLiteral("/i1"), QString::number(m_settings.italicPriority));
    result.replace(QStringLiteral("/b1"), QString::number(m_settings.boldPriority));
    result.replace(QStringLiteral("/u1"), QString::number(m_settings.underlinePriority));
    return result;
}

QString Sorting::MakePageKey(const QString &page)
{
    CodeStatus status = CodeStatusOk;
    const bool crossReference = IsCrossReference(page);
    QString text = page;
    // Format codes are kept only when format priority is on and the locator is not a
    // cross-reference, since the priority step reads them.
    if (!m_settings.useLocatorFormatPriority || crossReference)
        text = SortCodes::RemoveFormatCodes(Lowered(page));
    if (crossReference) {
        // The check runs on lowered text, so "See also" is skipped whole; the target is then keyed
        // with Sort like a heading.
        const qsizetype skip = text.startsWith(QStringLiteral("see also ")) ? 9 : 4;
        const QString target
            = ProcessSortCodes(Sort(text.mid(skip)), m_settings.ignoreTextInParens, status);
        // Three spaces put cross-references ahead of every locator.
        return LeftWhole(
            SortCodes::RemoveHiddenTextCodes(QStringLiteral("   ") + target), MaxStoredKeySize);
    }
    Locators &locator = m_entryLocators;
    // The split works on the member m_entryLocators, set up in the constructor with the entry
    // separators, and the parts are read from it straight afterwards.
    locator.SeparateLocator(text);
    // Dates are looked for only in the volume, the chapter and the prefixes; pages and suffixes
    // get only the integer step.
    QString volume = LocatorPart(locator.Volume(), true);
    QString chapter = LocatorPart(locator.Chapter(), true);
    QString prefix1 = LocatorPart(locator.Page1Prefix(), true);
    const QString prefix2 = LocatorPart(locator.Page2Prefix(), true);
    QString page1 = LocatorPart(locator.Page1(), false);
    QString suffix1 = LocatorPart(locator.Page1Suffix(), false);
    const QString suffix2 = LocatorPart(locator.Page2Suffix(), false);
    // An ignored span opened at the very end of prefix1 is moved to the front of page1.
    if (!page1.isEmpty() && prefix1.endsWith(IgnoredOn)) {
        prefix1.chop(CodeLength);
        page1.prepend(IgnoredOn);
    }
    if (m_settings.useLocatorFormatPriority) {
        const QString ranked = ParseLocatorForFormatting(prefix1);
        // A prefix with no bold, italic or underline code keeps its length under
        // ParseLocatorForFormatting and gets the plain rank in front; otherwise the ranked text
        // replaces it.
        prefix1 = ranked.size() == prefix1.size()
            ? QString::number(m_settings.plainPriority) + prefix1
            : ranked;
        suffix1 = ParseLocatorForFormatting(suffix1);
        volume = ParseLocatorForFormatting(volume);
        chapter = ParseLocatorForFormatting(chapter);
    }
    QString key;
    key.reserve(volume.size() + chapter.size() + page1.size() + prefix1.size() + suffix1.size()
        + prefix2.size() + suffix2.size() + 32);
    // Parts are joined as volume, chapter, page1, prefix1, suffix1, prefix2, suffix2, then page2,
    // with single spaces after the volume, chapter and suffix1, so page1 is compared before its
    // prefix.
    for (const QString *part : std::initializer_list<const QString *> { &volume, &Space, &chapter,
             &Space, &page1, &prefix1, &suffix1, &Space, &prefix2, &suffix2 })
        key += *part;
    if (!locator.Page2().isEmpty())
        key += LocatorPart(locator.Page2(), false);
    else if (m_settings.sortByPage)
        key += u'0';
    // Ignored spans are deleted and hidden codes unwrapped only now, over the joined key, so only
    // kept text and padded values remain.
    key = ProcessSortCodes(key, m_settings.ignoreTextInParens, status);
    return LeftWhole(SortCodes::RemoveHiddenTextCodes(key), MaxStoredKeySize);
}

} // namespace tav
