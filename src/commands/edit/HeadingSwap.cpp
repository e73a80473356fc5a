/*
 * Swaps two adjacent headings of a record under SwapOptions. Apply peels Ignore Words off the
 * front or back of the lower heading and can match the two headings' initial case. It then
 * attaches the peeled words to the heading moving down and exchanges the pair. BeginsWithCapital
 * steps over formatting codes, taken as three characters each, to find the first letter.
 */
#include "commands/edit/HeadingSwap.h"

#include "commands/edit/HeadingShift.h"
#include "text/TextSubs.h"

#include <utility>

namespace tav {

namespace {

constexpr qsizetype CodeLength = 3;

enum class Placement { None, Front, Back };

} // namespace

HeadingSwap::HeadingSwap(SwapOptions options)
    : m_options(std::move(options))
{
}

bool HeadingSwap::BeginsWithCapital(const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        if (i + CodeLength <= text.size()
            && TextSubs::IsTAVCode(QStringView(text).mid(i, CodeLength))) {
            i += CodeLength;
            continue;
        }
        const QChar c = text.at(i);
        if (c >= u'a' && c <= u'z')
            return false;
        if (c >= u'A' && c <= u'Z')
            return true;
        ++i;
    }
    return false;
}

bool HeadingSwap::IsIgnoreWord(const QString &word) const
{
    return m_options.ignoreWords.contains(word.toLower());
}

void HeadingSwap::Apply(IndexRecord &record, Mode mode, bool dropUpper) const
{
    // The Mode value is the index of the upper heading: Sub1Sub2 swaps headings[1] and
    // headings[2].
    const size_t upper = size_t(mode);
    QString u = record.headings[upper];
    QString l = record.headings[upper + 1];
    const bool capU = BeginsWithCapital(u);
    const bool capL = BeginsWithCapital(l);

    // Words are split on single spaces only, so a double space is an empty word that stops
    // the run of small words.
    const QStringList words = l.split(u' ');
    QString moved;
    Placement placement = Placement::None;
    for (const QString &word : words) {
        if (!IsIgnoreWord(word))
            break;
        moved += word + u' ';
    }
    if (!moved.isEmpty()) {
        placement = Placement::Front;
        // Each peeled word was added with one trailing space, so moved.size() is the length to
        // cut. With "of" and "the" ignored, "of the city" becomes "city".
        l = l.mid(moved.size());
    } else {
        // The back of the lower heading is only searched when no words came off its front.
        for (auto word = words.crbegin(); word != words.crend() && IsIgnoreWord(*word); ++word)
            moved.prepend(u' ' + *word);
        if (!moved.isEmpty()) {
            placement = Placement::Back;
            l.chop(moved.size());
        }
    }

    // Each heading takes the other's initial case, so after the exchange each position keeps the
    // case it had.
    if (m_options.adjustCaps && !u.isEmpty() && !l.isEmpty() && capU != capL) {
        l = capU ? TextSubs::FirstToUpper(l, 0, 0) : TextSubs::FirstToLower(l, 0, 0);
        u = capL ? TextSubs::FirstToUpper(u, 0, 0) : TextSubs::FirstToLower(u, 0, 0);
    }

    if (placement != Placement::None) {
        moved = moved.trimmed();
        const bool smart = m_options.useSmartSwap && m_options.smartSwapWords.contains(moved);
        // Words from the back go before the upper heading and words from the front go after it; a
        // SmartSwap word reverses this. With "of" ignored, "Washington"/"population of" gives
        // "Washington of", or "of Washington" when "of" is a SmartSwap word.
        const bool before = (placement == Placement::Back) == smart;
        u = before ? moved + u' ' + u : u + u' ' + moved;
    }

    if (dropUpper)
        u.clear();
    record.headings[upper] = l;
    record.headings[upper + 1] = u;

    // The emptied heading sits at field int(upper)+2, and ShiftLeft on the field below it pulls
    // the rest up. For Sub2Sub3 the emptied heading is Sub3, with nothing below it.
    if (dropUpper && mode != Mode::Sub2Sub3)
        HeadingShift::ShiftLeft(record, int(upper) + 3);
}

} // namespace tav
