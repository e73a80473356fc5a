/*
 * Turns the section settings into RTF control words, converting each length from inches to twips
 * rounded down.
 */
#include "generation/RtfSection.h"

#include "generation/RtfUnits.h"

namespace tav {

namespace {

QString Word(const QString &word, int value)
{
    return word + QString::number(value);
}

} // namespace

QString RtfSection::Codes() const
{
    QString codes = Word(QStringLiteral("\\margt"), Twips(TopMargin))
        + Word(QStringLiteral("\\margb"), Twips(BottomMargin))
        + Word(QStringLiteral("\\margl"), Twips(LeftMargin))
        + Word(QStringLiteral("\\margr"), Twips(RightMargin));
    // Facing pages are switched on with mirrored margins, so the separate left and right header
    // groups take effect.
    if (MirrorMargins)
        codes += QStringLiteral("\\margmirror\\facingp");
    // \sectd resets section properties to their defaults before the words that follow set them.
    codes += QStringLiteral("\\sectd")
        + Word(QStringLiteral("\\pgnrestart\\pgnstarts"), StartingPage)
        + Word(QStringLiteral("\\headery"), Twips(HeaderMargin))
        + Word(QStringLiteral("\\footery"), Twips(FooterMargin))
        + Word(QStringLiteral("\\cols"), Columns)
        + Word(QStringLiteral("\\colsx"), Twips(ColumnSpacing));
    // The final blank ends the last control word.
    return codes + (Landscape ? QStringLiteral("\\landscape ") : QStringLiteral(" "));
}

} // namespace tav
