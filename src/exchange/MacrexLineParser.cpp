#include "exchange/MacrexLineParser.h"

#include "exchange/MacrexCodes.h"
#include "text/RomanNumerals.h"

#include <utility>

namespace tav {

namespace {

// Stands for an escaped comma while the line is split at its commas.
const QString CommaPlaceholder = QStringLiteral("#comma#");
const QString EscapedComma = QStringLiteral("{,}");
const QStringView LocatorCharacters = u", -|^\\.0123456789";
const QStringView RomanDigits = u"ivxlcdm";

// Turns the last ". marker" of the line into ", marker" when the last piece holds one, so
// that a cross-reference run on after the headings becomes a piece of its own.
void SplitOffReference(QString &line, QStringList &pieces, const QString &marker)
{
    if (!pieces.last().contains(marker))
        return;
    line[line.lastIndexOf(marker)] = u',';
    pieces = line.split(u',');
}

// Moves the text after the first of the patterns found in heading into a cross-reference.
QString TakeReference(
    QString &heading, std::initializer_list<QStringView> patterns, const QString &word)
{
    for (const QStringView pattern : patterns) {
        const qsizetype at = heading.indexOf(pattern, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        const QString reference = word + heading.mid(at + pattern.size());
        heading.truncate(at);
        return reference;
    }
    return {};
}

void AppendPage(QString &page, const QString &reference)
{
    if (reference.isEmpty())
        return;
    page = page.isEmpty() ? reference : page + QStringLiteral(", ") + reference;
}

} // namespace

MacrexLineParser::MacrexLineParser(QString volumeSeparator, QString chapterSeparator)
    : m_volumeSeparator(std::move(volumeSeparator))
    , m_chapterSeparator(std::move(chapterSeparator))
{
}

bool MacrexLineParser::LooksLikeLocator(QStringView piece) const
{
    QString text = piece.toString();
    const qsizetype open = text.indexOf(u'{');
    const qsizetype close = text.lastIndexOf(u'}');
    if (open >= 0 && close > open)
        text.remove(open, close - open + 1);
    // "^see " opens a reference; so does "^see^", the italic word of a plain "see".
    for (const QStringView opening : { u"^see ", u"^see^" }) {
        const qsizetype reference = text.indexOf(opening, 0, Qt::CaseInsensitive);
        if (reference >= 0)
            text.truncate(reference);
    }
    qsizetype romanStart = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text[i] : QChar();
        if (i < text.size() && RomanDigits.contains(c)) {
            if (romanStart < 0)
                romanStart = i;
            continue;
        }
        // A run of roman digits counts only when it is a roman number: "civil" is a word.
        if (romanStart >= 0 && RomanNumerals::Value(text.mid(romanStart, i - romanStart)) <= 0)
            return false;
        romanStart = -1;
        if (i < text.size() && !LocatorCharacters.contains(c) && !m_volumeSeparator.contains(c)
            && !m_chapterSeparator.contains(c))
            return false;
    }
    return true;
}

SourceEntry MacrexLineParser::Parse(QStringView rawLine) const
{
    QString line = rawLine.toString();
    line.replace(EscapedComma, CommaPlaceholder);
    if (line.endsWith(u';'))
        line.chop(1);

    // The line is cut at every comma: the program writes its lines without a space after
    // the commas, other programs with one.
    QStringList pieces = line.split(u',');
    SplitOffReference(line, pieces, QStringLiteral(". ^see also^"));
    SplitOffReference(line, pieces, QStringLiteral(". ^see^"));

    // The locators, from the last piece back to the first piece that is none; empty pieces
    // (",," or a trailing comma) hold no locator and are passed over.
    QStringList taken;
    qsizetype headingCount = pieces.size();
    while (headingCount > 0 && LooksLikeLocator(pieces[headingCount - 1].trimmed())) {
        const QString piece = pieces[--headingCount].trimmed();
        if (!piece.isEmpty())
            taken.append(piece);
    }
    QString page = taken.join(QStringLiteral(", "));

    SourceEntry entry;
    for (qsizetype i = 0; i < headingCount; ++i) {
        QString heading = pieces[i].trimmed();
        heading.replace(u'\t', u',');
        // Pieces beyond the fourth heading stay with the last one rather than being lost.
        const std::size_t level = std::size_t(std::min<qsizetype>(i, 3));
        QString &target = entry.headings[level];
        target = i > 3 ? target + QStringLiteral(", ") + heading : heading;
    }
    for (QString &heading : entry.headings) {
        heading.replace(
            QStringLiteral("^see also^ "), QStringLiteral("see also "), Qt::CaseInsensitive);
        heading.replace(QStringLiteral("^see^ "), QStringLiteral("see "), Qt::CaseInsensitive);
        AppendPage(page,
            TakeReference(heading, { u". see also ", u" (see also ", u" see also " },
                QStringLiteral("see also ")));
        AppendPage(page,
            TakeReference(heading, { u". see ", u" (see ", u" see " }, QStringLiteral("see ")));
    }
    if (page.startsWith(QStringLiteral("^see also^"), Qt::CaseInsensitive)) {
        page = QStringLiteral("see also") + page.mid(10);
        page.replace(u';', QStringLiteral(", see also"));
    } else if (page.startsWith(QStringLiteral("^see^"), Qt::CaseInsensitive)) {
        // Left marked, the word would turn italic and the page would no longer read as a
        // cross-reference.
        page = QStringLiteral("see") + page.mid(5);
    }

    for (QString &heading : entry.headings)
        heading
            = MacrexCodes::ToFormattedText(heading.replace(CommaPlaceholder, QStringLiteral(",")))
                  .trimmed();
    page = MacrexCodes::ToFormattedText(page).trimmed();

    // The pieces were taken last first; adding them last to first restores the line's order.
    // Escaped commas come back only now, so that a reference such as "see Smith, John" is
    // not cut in two.
    const QStringList pages = page.split(QStringLiteral(", "));
    for (qsizetype i = pages.size() - 1; i >= 0; --i) {
        QString piece = pages[i];
        piece.replace(u'\t', u',');
        piece.replace(CommaPlaceholder, QStringLiteral(","));
        entry.pages.append(piece);
    }
    return entry;
}

} // namespace tav
