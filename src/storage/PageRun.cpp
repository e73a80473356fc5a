/*
 * Abbreviates the closing page of a range by comparing its digits with the opening page as text.
 * ChangedPart keeps the tail of last from the first digit that differs, and the teens and Chicago
 * variants widen that tail by their own rules. MakePageRun picks one of them by the style number
 * and writes the result back into last. No number is ever converted, so digits of any length work.
 */
#include "storage/PageRun.h"

#include <algorithm>

namespace tav {

namespace {

// The second-to-last digit, or a space when there is none.
QChar TensDigit(const QString &number)
{
    // Used to spot teens (tens digit 1) and numbers whose tens digit is 0, such as 101. A
    // one-character number gives a space, which matches neither.
    return number.size() >= 2 ? number[number.size() - 2] : QChar(u' ');
}

// Compared on the digits rather than converted, so that no length of number can overflow.
bool IsBelowHundred(const QString &number)
{
    qsizetype start = 0;
    while (start < number.size() && number[start] == u'0')
        ++start;
    // Leading zeros are skipped, so "099" counts as two digits and is below a hundred.
    return number.size() - start < 3;
}

} // namespace

QString PageRun::ChangedPart(const QString &first, const QString &last, int minLength)
{
    if (last.size() > first.size())
        return last;
    qsizetype differ = 0;
    while (differ < first.size() && differ < last.size() && first[differ] == last[differ])
        ++differ;
    // For 123–125 the first two digits agree, so differ is 2 and keep is max(1, minLength); with
    // minLength 1 this gives "5".
    const qsizetype keep = std::max<qsizetype>(first.size() - differ, minLength);
    return last.right(keep);
}

QString PageRun::ChangedPartExceptTeens(const QString &first, const QString &last, int minLength)
{
    const QString part = ChangedPart(first, last, minLength);
    // For 112–113, ChangedPart gives "3" and the tens digit of 112 is 1, so "13" is returned.
    if (part.size() == 1 && TensDigit(first) == u'1')
        return last.right(2);
    return part;
}

QString PageRun::ChicagoPart(const QString &first, const QString &last, bool padSingleDigit)
{
    if (IsBelowHundred(first) || first.endsWith(QStringLiteral("00")) || last.size() > first.size())
        return last;
    // 101–108 gives "8", or "08" with padding. Numbers ending in 00 returned earlier, and the last
    // digit here is nonzero.
    if (TensDigit(first) == u'0' && !first.endsWith(u'0')) {
        const QString part = ChangedPart(first, last, 1);
        if (padSingleDigit && part.size() == 1 && part != QStringLiteral("0"))
            return QStringLiteral("0") + part;
        return part;
    }
    // 1496–1504: a change in the hundreds of a four-digit number is written in full.
    if (first.size() == 4 && last.size() == 4 && first[1] != last[1])
        return last;
    // For 321–328, differ is 2 and minLength 2 keeps "28".
    return ChangedPart(first, last, 2);
}

void PageRun::MakePageRun(const QString &first, QString &last, int runStyle)
{
    switch (runStyle) {
    case Simple:
        break;
    case Aggressive:
        last = ChangedPart(first, last, 1);
        break;
    case Aggressive2:
        last = ChangedPartExceptTeens(first, last, 1);
        break;
    case Chicago:
        last = ChicagoPart(first, last, false);
        break;
    case Chicago2:
        last = ChicagoPart(first, last, true);
        break;
    default:
        break;
    }
}

} // namespace tav
