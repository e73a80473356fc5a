/*
 * Writes a page header or footer as two RTF groups, one for left-hand and one for right-hand
 * pages. Each group holds the destination with its side letter, the page's paragraph start, the
 * band's style codes, the laid-out content and the paragraph end. The band's alignment and its
 * number place pick one of six layouts. Two of those layouts need centre and right tab stops
 * measured from the page.
 */
#include "generation/RtfPageBand.h"

#include "generation/RtfUnits.h"

namespace tav {

namespace {

QString PageNumberField(bool roman)
{
    // The roman switch sits inside the instruction as an escaped backslash; no field result group
    // is written.
    return QStringLiteral("{\\field{\\*\\fldinst page ")
        + (roman ? QStringLiteral("\\\\*roman") : QString()) + QStringLiteral("}}");
}

QString TabStop(const QString &kind, double inches)
{
    // The position is in twips from the left margin, rounded down.
    return kind + QString::number(FloorTwips(inches)) + u' ';
}

} // namespace

QString RtfPageBand::Groups(const Page &page) const
{
    const QString number = PageNumberField(page.RomanNumbers);
    const QString tab = QStringLiteral("\\tab ");
    // An 8.5 inch page with a 0.5 left margin puts the centre tab at 3.75 inches, 5400 twips.
    const QString centerTab
        = TabStop(QStringLiteral("\\tqc\\tx"), double(page.Width) / 2 - double(page.LeftMargin));
    // With both margins at 0.5, the right tab sits at 7.5 inches, 10800 twips.
    const QString rightTab = TabStop(QStringLiteral("\\tqr\\tx"),
        double(page.Width) - (double(page.LeftMargin) + double(page.RightMargin)));

    QString left;
    QString right;
    // The two layouts that set a centre tab stop write the right-hand page's group first;
    // readers take each group by its name, so the order only fixes the bytes of the file.
    bool rightFirst = false;
    if (!Centered) {
        switch (Number) {
        case NumberPlace::OutsideEdge:
            // The number and caption sit at the outer edge of each page, three blanks apart.
            left = QStringLiteral("\\ql") + number + QStringLiteral("   ") + LeftCaption;
            right = QStringLiteral("\\qr ") + RightCaption + QStringLiteral("   ") + number;
            break;
        case NumberPlace::Centered:
            // On left pages the caption is at the margin and the number at the centre tab; on
            // right pages the number is centred and the caption sits at the right tab.
            left = QStringLiteral("\\ql") + centerTab + LeftCaption + tab + number;
            right
                = QStringLiteral("\\ql") + centerTab + rightTab + tab + number + tab + RightCaption;
            rightFirst = true;
            break;
        case NumberPlace::None:
            left = QStringLiteral("\\ql ") + LeftCaption;
            right = QStringLiteral("\\qr ") + RightCaption;
            break;
        }
    } else {
        switch (Number) {
        case NumberPlace::OutsideEdge:
            // On left pages the number is at the margin and the caption centred; on right pages
            // the caption is centred and the number sits at the right tab.
            left = QStringLiteral("\\ql") + centerTab + number + tab + LeftCaption;
            right
                = QStringLiteral("\\ql") + centerTab + rightTab + tab + RightCaption + tab + number;
            rightFirst = true;
            break;
        case NumberPlace::Centered:
            left = QStringLiteral("\\qc ") + LeftCaption + QStringLiteral("    ") + number;
            right = QStringLiteral("\\qc ") + RightCaption + QStringLiteral("    ") + number;
            break;
        case NumberPlace::None:
            left = QStringLiteral("\\qc ") + LeftCaption;
            right = QStringLiteral("\\qc ") + RightCaption;
            break;
        }
    }
    const auto group = [&](QChar side, const QString &content) {
        // "{\" + "header" + 'l' gives "{\headerl", the left-page destination; 'r' gives the
        // right-page one.
        return QStringLiteral("{\\") + Destination + side + page.ParagraphStart + StyleCodes
            + content + page.ParagraphEnd + u'}';
    };
    const QString leftGroup = group(u'l', left);
    const QString rightGroup = group(u'r', right);
    return rightFirst ? rightGroup + leftGroup : leftGroup + rightGroup;
}

} // namespace tav
