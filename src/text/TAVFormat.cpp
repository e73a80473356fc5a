#include "text/TAVFormat.h"

#include "text/TextSubs.h"

#include <algorithm>
#include <array>

namespace tav {

namespace {

constexpr qsizetype CodeLength = 3;

// Every pass that loops over letters takes them in this order.
constexpr std::array<char16_t, 9> CodeLetters
    = { u'b', u'i', u'u', u'p', u's', u'c', u'f', u'y', u'z' };

FormatElement TextElement(const QString &text)
{
    return FormatElement { text, QChar(), 0 };
}

FormatElement CodeElement(QChar letter, qint16 state)
{
    return FormatElement { QString(), letter, state };
}

void AppendCode(QString &out, const FormatElement &code)
{
    out += u'/';
    out += code.Letter;
    out += QChar(u'0' + code.State);
}

// Attributes a cut piece must open or close, in the order the closing codes are written.
class AttributesInForce
{
public:
    void Set(QChar letter, bool on)
    {
        const auto it = std::find(Letters.begin(), Letters.end(), letter.unicode());
        if (it != Letters.end())
            m_on[std::size_t(it - Letters.begin())] = on;
    }
    void SetFont(qint16 font, bool on) { (font == 2 ? m_font2 : m_font1) = on; }
    void ClearFonts() { m_font1 = m_font2 = false; }

    // "/b0" ... "/z0", then one "/f0" per alternate font.
    QString ClosingCodes() const
    {
        QString out;
        for (std::size_t i = 0; i < Letters.size(); ++i) {
            if (m_on[i])
                AppendCode(out, CodeElement(QChar(Letters[i]), 0));
        }
        for (const bool font : { m_font1, m_font2 }) {
            if (font)
                out += QStringLiteral("/f0");
        }
        return out;
    }

    // Each opening code goes in front of the previous one, so "/f2" ends up first and "/b1"
    // last.
    QString OpeningCodes() const
    {
        QString out;
        auto prepend = [&out](QChar letter, qint16 state) {
            QString code;
            AppendCode(code, CodeElement(letter, state));
            out.prepend(code);
        };
        for (std::size_t i = 0; i < Letters.size(); ++i) {
            if (m_on[i])
                prepend(QChar(Letters[i]), 1);
        }
        if (m_font1)
            prepend(QChar(u'f'), 1);
        if (m_font2)
            prepend(QChar(u'f'), 2);
        return out;
    }

private:
    static constexpr std::array<char16_t, 8> Letters
        = { u'b', u'i', u'u', u's', u'p', u'c', u'y', u'z' };
    std::array<bool, 8> m_on {};
    bool m_font1 = false;
    bool m_font2 = false;
};

} // namespace

void TAVFormat::SetTAVText(const QString &text)
{
    m_elements.clear();
    const qsizetype size = text.size();
    if (!text.contains(u'/')) {
        if (size > 0)
            m_elements.append(TextElement(text));
        return;
    }

    m_elements.reserve(text.count(u'/') * 2 + 2);
    // The pending text is always the stretch from pendingStart to rest of the input.
    qsizetype pendingStart = 0;
    qsizetype rest = 0;
    auto flushPending = [&] {
        if (rest > pendingStart)
            m_elements.append(TextElement(text.mid(pendingStart, rest - pendingStart)));
        pendingStart = rest;
    };

    while (size - rest > 2) {
        const qsizetype slash = text.indexOf(u'/', rest);
        if (slash < 0) {
            rest = size;
            break;
        }
        rest = slash;
        if (TextSubs::IsTAVCode(QStringView(text).mid(slash, CodeLength))) {
            flushPending();
            m_elements.append(
                CodeElement(text[slash + 1], qint16(text[slash + 2].unicode() - u'0')));
            rest = pendingStart = slash + CodeLength;
        } else {
            rest = slash + 1;
        }
    }
    flushPending();
    // The last one or two characters become a run of their own, even when they continue the
    // pending run: closing codes may later be inserted between the two.
    if (rest < size)
        m_elements.append(TextElement(text.mid(rest)));
}

QString TAVFormat::TAVText()
{
    // The passes only remove codes or close letters already there, so the letters present now
    // are all each pass needs to look at.
    QVarLengthArray<bool, 128> present(128, false);
    for (const FormatElement &e : std::as_const(m_elements)) {
        if (e.IsCode())
            present[e.Letter.unicode()] = true; // parsed codes have ASCII letters
    }
    m_letters.clear();
    for (const char16_t letter : CodeLetters) {
        if (present[letter])
            m_letters.append(letter);
    }
    if (!m_letters.isEmpty()) {
        CloseOpenCodes();
        DropStrayLeadingOffCodes();
        TrimDanglingCodes();
        DropRepeatedOffCodes();
        DropRepeatedOnCodes();
        DropEmptySpans();
        OrderAdjacentCodes();
    }

    QString out;
    out.reserve(m_elements.size() * 8);
    for (const FormatElement &e : std::as_const(m_elements)) {
        if (e.IsCode())
            AppendCode(out, e);
        else
            out += e.Text;
    }
    return out;
}

QString TAVFormat::Normalize(const QString &text)
{
    // Nearly every stored field is plain text; without a "/" there can be no code.
    if (!text.contains(u'/'))
        return text;
    TAVFormat format;
    format.SetTAVText(text);
    return format.TAVText();
}

QString TAVFormat::RemoveAllCodes(const QString &text)
{
    if (!text.contains(u'/'))
        return text;
    const QStringView view(text);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < view.size(); ++i) {
        if (view[i] == u'/' && TextSubs::IsTAVCode(view.mid(i, CodeLength))) {
            i += CodeLength - 1;
            continue;
        }
        out += view[i];
    }
    return out;
}

QString TAVFormat::SplitAtOffsetFromStart(qsizetype offset) const
{
    QString out;
    AttributesInForce attributes;
    qsizetype taken = 0;
    for (const FormatElement &e : m_elements) {
        if (taken >= offset)
            break;
        if (e.IsCode()) {
            AppendCode(out, e);
            if (e.Letter == u'f') {
                if (e.State == 0)
                    attributes.ClearFonts();
                else
                    attributes.SetFont(e.State, true);
            } else {
                attributes.Set(e.Letter, e.IsOnCode());
            }
        } else {
            const qsizetype take = std::min(e.Text.size(), offset - taken);
            out += QStringView(e.Text).left(take);
            taken += take;
        }
    }
    if (taken < offset || offset <= 0)
        return QString();
    return out + attributes.ClosingCodes();
}

QString TAVFormat::SplitAtOffsetFromEnd(qsizetype offset) const
{
    // Pieces are gathered back to front and joined in reverse at the end.
    QStringList piecesBackward;
    AttributesInForce attributes;
    qsizetype taken = 0;
    for (qsizetype i = m_elements.size() - 1; i >= 0 && taken < offset; --i) {
        const FormatElement &e = m_elements[i];
        if (e.IsCode()) {
            QString code;
            AppendCode(code, e);
            piecesBackward.append(code);
            if (e.Letter != u'f') {
                attributes.Set(e.Letter, e.IsOffCode());
            } else if (e.IsOnCode()) {
                attributes.SetFont(e.State, false);
            } else {
                // "/f0" ends either font: the nearest earlier f-code says which one it ends.
                for (qsizetype j = i - 1; j >= 0; --j) {
                    if (m_elements[j].IsCodeOf(u'f')) {
                        if (m_elements[j].IsOnCode())
                            attributes.SetFont(m_elements[j].State, true);
                        break;
                    }
                }
            }
        } else {
            const qsizetype take = std::min(e.Text.size(), offset - taken);
            piecesBackward.append(e.Text.right(take));
            taken += take;
        }
    }
    if (taken < offset || offset <= 0)
        return QString();
    QString out = attributes.OpeningCodes();
    for (auto it = piecesBackward.crbegin(); it != piecesBackward.crend(); ++it)
        out += *it;
    return out;
}

// Pass 1: the last on-code of each letter gets an off-code after the run that follows it,
// or goes when nothing follows.
void TAVFormat::CloseOpenCodes()
{
    for (const char16_t letter : m_letters) {
        qsizetype lastOn = -1;
        for (qsizetype i = m_elements.size() - 1; i >= 0; --i) {
            if (m_elements.at(i).IsCodeOf(letter) && m_elements.at(i).IsOnCode()) {
                lastOn = i;
                break;
            }
        }
        if (lastOn < 0)
            continue;
        const auto after = m_elements.cbegin() + lastOn + 1;
        const bool closed = std::any_of(after, m_elements.cend(),
            [letter](const FormatElement &e) { return e.IsCodeOf(letter) && e.IsOffCode(); });
        if (closed)
            continue;
        const auto firstText = std::find_if(
            after, m_elements.cend(), [](const FormatElement &e) { return !e.IsCode(); });
        if (firstText != m_elements.cend())
            m_elements.insert(firstText - m_elements.cbegin() + 1, CodeElement(letter, 0));
        else
            m_elements.removeAt(lastOn);
    }
}

// Pass 2: for each letter, an off-code that comes before any on-code of its letter goes
// (only the first such one).
void TAVFormat::DropStrayLeadingOffCodes()
{
    for (const char16_t letter : m_letters) {
        for (qsizetype i = 0; i < m_elements.size(); ++i) {
            if (m_elements.at(i).IsCodeOf(letter)) {
                if (m_elements.at(i).IsOffCode())
                    m_elements.removeAt(i);
                break;
            }
        }
    }
}

// Pass 3: leading off-codes and trailing on-codes can never enclose text.
void TAVFormat::TrimDanglingCodes()
{
    while (!m_elements.isEmpty() && m_elements.first().IsOffCode())
        m_elements.removeFirst();
    while (!m_elements.isEmpty() && m_elements.last().IsOnCode())
        m_elements.removeLast();
}

// Pass 4: after an on-code only the first off-code of its letter survives. The "seen" flag
// deliberately carries over from one letter to the next, so stored texts keep reading back
// the way they always have.
void TAVFormat::DropRepeatedOffCodes()
{
    DropMarks dropped;
    bool seen = false;
    for (const char16_t letter : m_letters) {
        int counter = 0;
        for (qsizetype i = 0; i < m_elements.size(); ++i) {
            const FormatElement &e = m_elements.at(i);
            if (!e.IsCodeOf(letter))
                continue;
            if (e.IsOnCode()) {
                if (seen)
                    counter = 0;
                seen = true;
            } else if (seen) {
                if (counter != 0)
                    dropped.Mark(i, m_elements.size());
                counter = 1;
            }
        }
    }
    RemoveDropped(dropped);
}

// Pass 5: the mirror of pass 4, scanning backward: before an off-code only the nearest
// on-code of its letter survives. The flag carries over between letters here too.
void TAVFormat::DropRepeatedOnCodes()
{
    DropMarks dropped;
    bool seen = false;
    for (const char16_t letter : m_letters) {
        int counter = 0;
        for (qsizetype i = m_elements.size() - 1; i >= 0; --i) {
            const FormatElement &e = m_elements.at(i);
            if (!e.IsCodeOf(letter))
                continue;
            if (e.IsOffCode()) {
                seen = true;
                counter = 0;
            } else if (seen) {
                if (counter != 0)
                    dropped.Mark(i, m_elements.size());
                counter = 1;
            }
        }
    }
    RemoveDropped(dropped);
}

// Pass 6: an on-code directly closed by its off-code (only codes between) encloses nothing.
// Rescanning from the first element after each deletion would reach the deleted pair's place
// with the on-code remembered before it; a stack of the on-codes since the last run gives
// that same state without the rescan.
void TAVFormat::DropEmptySpans()
{
    DropMarks dropped;
    for (const char16_t letter : m_letters) {
        QVarLengthArray<qsizetype, 16> openSinceLastRun;
        for (qsizetype i = 0; i < m_elements.size(); ++i) {
            const FormatElement &e = m_elements.at(i);
            if (!e.IsCode()) {
                openSinceLastRun.clear();
            } else if (e.Letter == letter) {
                if (e.IsOnCode()) {
                    openSinceLastRun.append(i);
                } else if (!openSinceLastRun.isEmpty()) {
                    dropped.Mark(openSinceLastRun.back(), m_elements.size());
                    openSinceLastRun.pop_back();
                    dropped.Mark(i, m_elements.size());
                }
            }
        }
    }
    RemoveDropped(dropped);
}

// Deleting in one sweep keeps the passes linear on long texts with many codes.
void TAVFormat::RemoveDropped(const DropMarks &dropped)
{
    if (dropped.marks.empty())
        return;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < m_elements.size(); ++i) {
        if (dropped.marks[std::size_t(i)])
            continue;
        if (kept != i)
            m_elements[kept] = std::move(m_elements[i]);
        ++kept;
    }
    m_elements.resize(kept);
}

// Pass 7: runs of on-codes read in ascending letter order, runs of off-codes in descending
// order. Swapping adjacent codes of one kind until nothing changes is a stable sort of each
// run; the on-code sorting never moves an off-code, so the two phases stay independent.
void TAVFormat::OrderAdjacentCodes()
{
    auto sortRuns = [this](bool onCodes, auto before) {
        auto isKind
            = [onCodes](const FormatElement &e) { return onCodes ? e.IsOnCode() : e.IsOffCode(); };
        auto it = m_elements.begin();
        while (it != m_elements.end()) {
            it = std::find_if(it, m_elements.end(), isKind);
            const auto runEnd = std::find_if_not(it, m_elements.end(), isKind);
            if (!std::is_sorted(it, runEnd, before))
                std::stable_sort(it, runEnd, before);
            it = runEnd;
        }
    };
    sortRuns(
        true, [](const FormatElement &a, const FormatElement &b) { return a.Letter < b.Letter; });
    sortRuns(
        false, [](const FormatElement &a, const FormatElement &b) { return a.Letter > b.Letter; });
}

} // namespace tav
