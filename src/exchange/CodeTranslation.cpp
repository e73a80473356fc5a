/*
 * Provides three rewriters, each of which builds the output in one pass. Replace tries the rules
 * at each position in listed order, copies the replacement and skips past the matched text.
 * ReplacePairs links each marker with the next one. ReplaceSpans first records which positions
 * become codes and then writes the output.
 */
#include "exchange/CodeTranslation.h"

#include <vector>

namespace tav {

QString CodeTranslation::Replace(QStringView text, std::initializer_list<Rule> rules)
{
    QString result;
    // A capacity hint only: the result grows beyond it when needed.
    result.reserve(text.size() + text.size() / 8);
    qsizetype i = 0;
    while (i < text.size()) {
        const Rule *matched = nullptr;
        for (const Rule &rule : rules) {
            // Comparing the first character first avoids most substring checks. Every rule's
            // "from" text must be non-empty, because its first character is read.
            if (text[i] == rule.from[0] && text.mid(i).startsWith(rule.from)) {
                matched = &rule;
                break;
            }
        }
        if (matched) {
            result += matched->to;
            // Jumping past the matched text means a replacement is never scanned again.
            i += matched->from.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

QString CodeTranslation::ReplacePairs(
    QStringView text, QChar marker, QStringView on, QStringView off)
{
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype first = text.indexOf(marker, from);
        // With marker "*", on "[" and off "]", the text "a*b*c*" becomes "a[b]c*".
        const qsizetype second = first < 0 ? -1 : text.indexOf(marker, first + 1);
        if (second < 0)
            break;
        result += text.mid(from, first - from);
        result += on;
        result += text.mid(first + 1, second - first - 1);
        result += off;
        from = second + 1;
    }
    result += text.mid(from);
    return result;
}

QString CodeTranslation::ReplaceSpans(
    QStringView text, QChar opener, QChar closer, QStringView on, QStringView off)
{
    // The closers taken are in rising order as the openers are, so one cursor over the
    // closers pairs every opener in a single pass.
    std::vector<qsizetype> closers;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == closer)
            closers.push_back(i);
    }
    enum Mark : char { Keep, On, Off };
    std::vector<Mark> marks(std::size_t(text.size()), Keep);
    std::size_t nextCloser = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != opener)
            continue;
        // A closer before this opener lies before every later opener too, so it is skipped for
        // good.
        while (nextCloser < closers.size() && closers[nextCloser] < i)
            ++nextCloser;
        // Once the closers run out, no later opener can have one, so the scan stops.
        if (nextCloser == closers.size())
            break;
        marks[std::size_t(i)] = On;
        marks[std::size_t(closers[nextCloser++])] = Off;
    }
    QString result;
    result.reserve(text.size() + text.size() / 4);
    // For example, "}{a{b}" gives "}" + on + "a{b" + off: the second "{" finds no closer left.
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (marks[std::size_t(i)]) {
        case On:
            result += on;
            break;
        case Off:
            result += off;
            break;
        case Keep:
            result += text[i];
            break;
        }
    }
    return result;
}

} // namespace tav
