#include "text/FormattedTextTidy.h"

#include "text/TAVFormat.h"

#include <QList>

namespace tav {

namespace {

using Elements = QList<FormatElement>;

constexpr char16_t EmptySpanLetters[] = u"biupscfyz";

bool IsOnCodeOf(const FormatElement &e, QChar letter, qint16 state)
{
    return e.IsCodeOf(letter) && e.State == state;
}

qsizetype Length(const Elements &elements)
{
    qsizetype length = 0;
    for (const FormatElement &e : elements)
        length += e.IsCode() ? 3 : e.Text.size();
    return length;
}

QString Rebuild(const Elements &elements)
{
    QString text;
    for (const FormatElement &e : elements) {
        if (e.IsCode())
            text += u'/' + e.Letter + QChar(u'0' + e.State);
        else
            text += e.Text;
    }
    return text;
}

// An opening code directly followed by its closing code formats nothing; each letter is
// looked at in turn, as removing one pair can bring another letter's pair together.
void DropEmptySpans(Elements &elements)
{
    for (const QChar letter : QStringView(EmptySpanLetters)) {
        for (qsizetype i = 0; i + 1 < elements.size();) {
            if (IsOnCodeOf(elements[i], letter, 1) && elements[i + 1].IsOffCode()
                && elements[i + 1].Letter == letter)
                elements.remove(i, 2);
            else
                ++i;
        }
    }
}

// Codes at the end format nothing: trailing opening codes go, and a trailing closing code
// goes with its opening code when only codes stand between them.
void DropTrailingCodes(Elements &elements)
{
    while (!elements.isEmpty() && elements.last().IsCode() && elements.last().State == 1)
        elements.removeLast();
    while (!elements.isEmpty() && elements.last().IsOffCode()) {
        const QChar letter = elements.last().Letter;
        qsizetype opening = -1;
        for (qsizetype i = elements.size() - 2; i >= 0 && elements[i].IsCode(); --i) {
            if (elements[i].IsOnCode() && elements[i].Letter == letter) {
                opening = i;
                break;
            }
        }
        if (opening < 0)
            return;
        elements.removeLast();
        elements.remove(opening);
    }
}

// Every opening code is closed by the first closing code of its letter after it (one is
// appended at the end where none follows); closing codes that close nothing are dropped.
void PairCodes(Elements &elements)
{
    QList<bool> paired(elements.size(), false);
    Elements closings;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (!elements[i].IsOnCode())
            continue;
        qsizetype closing = i + 1;
        while (closing < elements.size()
            && !(elements[closing].IsOffCode() && elements[closing].Letter == elements[i].Letter))
            ++closing;
        paired[i] = true;
        if (closing < elements.size())
            paired[closing] = true;
        else
            closings.prepend(FormatElement { QString(), elements[i].Letter, 0 });
    }
    Elements kept;
    kept.reserve(elements.size() + closings.size());
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (!elements[i].IsCode() || paired[i])
            kept.append(elements[i]);
    }
    kept.append(closings);
    elements = std::move(kept);
}

// Closing codes come before the opening codes of other letters they stand next to. An opening
// code is never moved past its own closing code: that would turn the span inside out.
void OrderAdjacentCodes(Elements &elements)
{
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (qsizetype i = 0; i + 1 < elements.size(); ++i) {
            if (elements[i].IsOnCode() && elements[i + 1].IsOffCode()
                && elements[i].Letter != elements[i + 1].Letter) {
                elements.swapItemsAt(i, i + 1);
                swapped = true;
            }
        }
    }
}

} // namespace

QString FormattedTextTidy::Tidy(const QString &text)
{
    if (text.size() <= 2 || !text.contains(u'/'))
        return text;
    TAVFormat parser;
    parser.SetTAVText(text);
    Elements elements = parser.Elements();
    DropEmptySpans(elements);
    DropTrailingCodes(elements);
    if (Length(elements) > 3) {
        PairCodes(elements);
        OrderAdjacentCodes(elements);
    }
    return Rebuild(elements);
}

} // namespace tav
