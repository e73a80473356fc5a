/*
 * Answers whether a stretch of stored text carries given formats. It replays the codes from the
 * start of the text, so spans opened before the stretch count.
 */
#include "text/FormatCoverage.h"

#include "text/TextSubs.h"

#include <algorithm>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int CodeLength = 3;

} // namespace

const QString &FormatCoverage::Letters()
{
    static const QString letters = u"biupscf"_s;
    return letters;
}

const QStringList &FormatCoverage::Names()
{
    static const QStringList names = { u"bold"_s, u"italic"_s, u"underline"_s, u"superscript"_s,
        u"subscript"_s, u"smallcaps"_s, u"altfont"_s };
    return names;
}

// Positions count from 1 while i counts from 0, so i + 1 is a character's position. For
// "/i1Smith/i0" with start 4, end 8 and letters "i", every letter of Smith has i on, giving true.
bool FormatCoverage::Covers(const QString &text, int start, int end, const QString &letters)
{
    QString on;
    bool anyShown = false;
    const int last = std::min(end, static_cast<int>(text.size()));
    for (int i = 0; i < last;) {
        const QStringView piece = QStringView(text).mid(i, CodeLength);
        if (piece.size() == CodeLength && TextSubs::IsTAVCode(piece)) {
            const QChar letter = piece[1];
            // One closing code turns a letter off however many opening codes came before it.
            if (piece[2] == u'0')
                on.remove(letter);
            else if (!on.contains(letter))
                on.append(letter);
            i += CodeLength;
            continue;
        }
        if (i + 1 >= start) {
            for (const QChar letter : letters) {
                if (!on.contains(letter))
                    return false;
            }
            anyShown = true;
        }
        ++i;
    }
    return anyShown;
}

} // namespace tav
