#include "text/Sorting.h"

#include <cmath>

namespace tav {

namespace {

const QString LevelSeparator = QStringLiteral("  ");
const QString HiddenOn = QStringLiteral("/z1");
const QString HiddenOff = QStringLiteral("/z0");
const QString IgnoredOn = QStringLiteral("/y1");
const QString IgnoredOff = QStringLiteral("/y0");
constexpr qsizetype CodeLength = 3;

bool IsFormatLetter(QChar c)
{
    switch (c.unicode()) {
    case 'b':
    case 'i':
    case 'u':
    case 's':
    case 'p':
    case 'c':
        return true;
    default:
        return false;
    }
}

} // namespace

QString Sorting::RemoveFormatCodes(const QString &text)
{
    QString result;
    result.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == u'/' && i + 2 < n) {
            const QChar letter = text[i + 1];
            const QChar state = text[i + 2];
            const bool formatCode = (IsFormatLetter(letter) && (state == u'0' || state == u'1'))
                || (letter == u'f' && state >= u'0' && state <= u'2');
            if (formatCode) {
                i += CodeLength - 1;
                continue;
            }
        }
        result.append(text[i]);
    }
    return result;
}

QString Sorting::RemoveHiddenText(const QString &text, CodeStatus &status)
{
    status = CodeStatusOk;
    QString result = text;
    for (;;) {
        const qsizetype on = result.indexOf(HiddenOn);
        if (on < 0)
            break;
        // The first "/z0" anywhere in the text, not the first after the "/z1": a stray
        // off-code before the span marks the text as unbalanced and leaves it alone.
        const qsizetype off = result.indexOf(HiddenOff);
        if (off < 0 || off < on) {
            status = CodeStatusUnmatchedHidden;
            break;
        }
        result.remove(on, off + CodeLength - on);
    }
    return result;
}

QString Sorting::RemoveIgnoredTextCodes(const QString &text, CodeStatus &status)
{
    status = CodeStatusOk;
    QString result = text;
    for (;;) {
        const qsizetype on = result.indexOf(IgnoredOn);
        if (on < 0)
            break;
        const qsizetype off = result.indexOf(IgnoredOff, on + CodeLength);
        if (off < 0) {
            status = CodeStatusUnmatchedIgnored;
            break;
        }
        result.remove(off, CodeLength);
        result.remove(on, CodeLength);
    }
    return result;
}

QString Sorting::RemoveHiddenTextCodes(const QString &text)
{
    QString result = text;
    for (;;) {
        const qsizetype on = result.indexOf(HiddenOn);
        if (on < 0)
            break;
        const qsizetype off = result.indexOf(HiddenOff, on + CodeLength);
        if (off < 0)
            break;
        result.remove(off, CodeLength);
        result.remove(on, CodeLength);
    }
    return result;
}

QString Sorting::RemoveSortCodes(const QString &text, CodeStatus &status)
{
    QString result = RemoveHiddenText(text, status);
    if (status == CodeStatusOk)
        result = RemoveIgnoredTextCodes(result, status);
    return result;
}

QString Sorting::RemoveAllCodes(const QString &text)
{
    CodeStatus ignored = CodeStatusOk;
    return RemoveFormatCodes(RemoveSortCodes(text, ignored));
}

Sorting::Sorting()
{
    m_entryLocators.ConfigureForEntry(
        QStringLiteral(":"), QStringLiteral("~"), QStringLiteral(":"), QStringLiteral("."));
    SetSubheadingLevels(1);
}

void Sorting::SetSubheadingLevels(int levels)
{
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
    return page.left(4).compare(QStringLiteral("see "), Qt::CaseInsensitive) == 0;
}

QString Sorting::MakeSortKey(const QString &main, const QString &sub1, const QString &sub2,
    const QString &sub3, const QString &page)
{
    const QString *fields[] = { &main, &sub1, &sub2, &sub3 };
    QString key;
    if (!m_sortByPage) {
        for (int level = 0; level <= m_subheadingLevels; ++level) {
            key += SortHeadingField(*fields[level], level);
            if (level < 3)
                key += LevelSeparator;
        }
        return key;
    }
    for (int level = 0; level <= 3; ++level) {
        const QString headingKey = SortHeadingField(*fields[level], level);
        if (level == m_sortByPageLevel && !fields[level]->isEmpty())
            key += MakePageKey(page).left(m_halfMaxKeySize) + headingKey.left(m_halfMaxKeySize);
        else
            key += headingKey;
        if (level < 3)
            key += LevelSeparator;
    }
    return key;
}

QString Sorting::SortHeadingField(const QString &text, int level) const
{
    Q_UNUSED(level) // ignored leading words apply below the main heading only
    if (text.isEmpty())
        return {};
    QString key = RemoveFormatCodes(text.left(MaxStoredKeySize).toLower());
    CodeStatus status = CodeStatusOk;
    key = ProcessSortCodes(key, m_ignoreTextInParens, status);
    key = RemoveHiddenTextCodes(Sort(key));
    qsizetype firstNonSpace = 0;
    while (firstNonSpace < key.size() && key[firstNonSpace] == u' ')
        ++firstNonSpace;
    return key.mid(firstNonSpace, m_maxKeySize);
}

QString Sorting::ProcessSortCodes(const QString &text, bool ignoreParens, CodeStatus &status)
{
    status = CodeStatusOk;
    QString result = text;
    if (ignoreParens) {
        const qsizetype open = result.indexOf(u'(');
        const qsizetype close = result.indexOf(u')');
        if (open >= 0 && close > open)
            result.remove(open, close - open + 1);
    }
    for (;;) {
        const qsizetype on = result.indexOf(IgnoredOn);
        if (on < 0)
            break;
        const qsizetype off = result.indexOf(IgnoredOff, on + CodeLength);
        if (off < 0) {
            status = CodeStatusUnmatchedIgnored;
            break;
        }
        result.remove(on, off + CodeLength - on);
    }
    return result;
}

QString Sorting::Sort(const QString &text) const
{
    // The ASCII method compares the text as it stands.
    return text;
}

QString Sorting::ParseLocatorForIntegers(const QString &text)
{
    QString result;
    result.reserve(text.size() + 16);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'/' && i + 2 < n) {
            const QString code = text.mid(i, CodeLength);
            const bool sortSpan = code == IgnoredOn || code == HiddenOn;
            if (sortSpan) {
                // A closed ignored or hidden span is copied whole; digits inside stay as typed.
                const QString &off = code == IgnoredOn ? IgnoredOff : HiddenOff;
                const qsizetype end = text.indexOf(off, i + CodeLength);
                const qsizetype spanEnd = end < 0 ? i + CodeLength : end + CodeLength;
                result += text.mid(i, spanEnd - i);
                i = spanEnd;
                continue;
            }
            if (IsFormatLetter(text[i + 1]) || text[i + 1] == u'f') {
                const QChar state = text[i + 2];
                if (state == u'0' || state == u'1' || (text[i + 1] == u'f' && state == u'2')) {
                    result += code;
                    i += CodeLength;
                    continue;
                }
            }
        }
        if (c >= u'0' && c <= u'9') {
            qsizetype end = i;
            while (end < n && text[end] >= u'0' && text[end] <= u'9')
                ++end;
            const QString digits = text.mid(i, end - i);
            result += IgnoredOn + digits + IgnoredOff + HiddenOn + digits.rightJustified(5, u'0')
                + HiddenOff;
            i = end;
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

QString Sorting::ProcessLocatorPart(const QString &part, bool withDates) const
{
    Q_UNUSED(withDates) // date parsing joins the dates option
    CodeStatus status = CodeStatusOk;
    return ProcessSortCodes(ParseLocatorForIntegers(part), m_ignoreTextInParens, status);
}

QString Sorting::MakePageKey(const QString &page)
{
    const QString text = RemoveFormatCodes(page.toLower());
    CodeStatus status = CodeStatusOk;
    if (IsCrossReference(text)) {
        const qsizetype skip = text.startsWith(QStringLiteral("see also ")) ? 9 : 4;
        const QString target = ProcessSortCodes(Sort(text.mid(skip)), m_ignoreTextInParens, status);
        return RemoveHiddenTextCodes(QStringLiteral("   ") + target).left(MaxStoredKeySize);
    }
    Locators &locator = m_entryLocators;
    locator.SeparateLocator(text);
    const QString volume = ProcessLocatorPart(locator.Volume(), true);
    const QString chapter = ProcessLocatorPart(locator.Chapter(), true);
    QString prefix1 = ProcessLocatorPart(locator.Page1Prefix(), true);
    const QString prefix2 = ProcessLocatorPart(locator.Page2Prefix(), true);
    QString page1 = ProcessLocatorPart(locator.Page1(), false);
    const QString suffix1 = ProcessLocatorPart(locator.Page1Suffix(), false);
    const QString suffix2 = ProcessLocatorPart(locator.Page2Suffix(), false);
    if (!page1.isEmpty() && prefix1.endsWith(IgnoredOn)) {
        prefix1.chop(CodeLength);
        page1.prepend(IgnoredOn);
    }
    QString key
        = volume + u' ' + chapter + u' ' + page1 + prefix1 + suffix1 + u' ' + prefix2 + suffix2;
    if (!locator.Page2().isEmpty())
        key += ProcessLocatorPart(locator.Page2(), false);
    else if (m_sortByPage)
        key += u'0';
    key = ProcessSortCodes(key, m_ignoreTextInParens, status);
    return RemoveHiddenTextCodes(key).left(MaxStoredKeySize);
}

} // namespace tav
