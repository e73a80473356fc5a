/*
 * Gathers the statistics of the open index from a fresh read of the sorted records, together with
 * the session's time and the file's dates. It then renders them two ways: as labelled lines with
 * headings and gaps for the dialog and printout, and as tab-separated name and value pairs for the
 * command-line tool. Both renderers only read the IndexStatistics that Compute returns, and they
 * share the number formatters and label tables below.
 */
#include "checks/StatisticsReport.h"

#include "checks/ScanRecordReader.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"

#include <QFileInfo>
#include <QLocale>

namespace tav {

namespace {

QString TwoDigits(int value)
{
    // Pads to at least two digits: 7 becomes "07", while 123 stays as it is.
    return QString::number(value).rightJustified(2, u'0');
}

QString Clock(const ElapsedTime &time)
{
    return TwoDigits(time.hours) + u':' + TwoDigits(time.minutes) + u':' + TwoDigits(time.seconds);
}

QString Decimal(double value)
{
    // Always two decimals: 2.5 prints as "2.50".
    return QString::number(value, 'f', 2);
}

QString PagesIndexed(const IndexStatistics &statistics)
{
    // When the locators cannot be counted, the number is replaced by the text that says so.
    return statistics.pagesCountable ? QString::number(statistics.pagesIndexed)
                                     : StatisticsReport::NotCountable();
}

// Paired by index with averageLengths, from Main through Page.
const QString FieldLabels[IndexStatistics::FieldCount]
    = { QStringLiteral("Main"), QStringLiteral("Sub1"), QStringLiteral("Sub2"),
          QStringLiteral("Sub3"), QStringLiteral("Page") };

// Paired by index with referencesByDigits; each label gives the bounds of its band.
const QString BandLabels[IndexStatistics::DigitBands] = { QStringLiteral("1 and 9"),
    QStringLiteral("10 and 99"), QStringLiteral("100 and 999"), QStringLiteral("1000 and 9999") };

} // namespace

std::optional<IndexStatistics> StatisticsReport::Compute(IndexSession &session)
{
    const IndexData &sorted = session.SortedIndex();
    // A cancelled read ends the whole computation with nothing.
    const std::optional<ScanRecords> records = ScanRecordReader::Read(sorted, session.Ui());
    if (!records)
        return std::nullopt;
    const IndexStyle &style = session.Style();
    IndexStatistics statistics = IndexStatistics::Compute(
        *records, session.SortingRules().EntryLocators(), style.SubheadingLevels);
    statistics.thisSession = session.Elapsed();
    // The cumulative time starts from the total stored in the style, and this session's elapsed
    // time is then added into its hours, minutes and seconds.
    statistics.cumulative = ElapsedTime { style.Hours, style.Minutes, style.Seconds };
    session.Elapsed().AddTo(
        statistics.cumulative.hours, statistics.cumulative.minutes, statistics.cumulative.seconds);
    const QFileInfo file(session.Path());
    // Where the file system records no creation time, the metadata change time is used instead.
    statistics.created = file.birthTime().isValid() ? file.birthTime() : file.metadataChangeTime();
    statistics.lastModified = file.lastModified();
    return statistics;
}

std::vector<StatisticsReport::Line> StatisticsReport::Lines(
    const IndexStatistics &statistics, const QString &indexName, const Choice &shown)
{
    std::vector<Line> lines;
    // The title line is always present, whatever is chosen, and has no gap before it.
    lines.push_back({ QStringLiteral("Statistics for: ") + indexName.toUpper(), {}, true, false });
    if (shown[PagesIndexedItem])
        lines.push_back(
            { QStringLiteral("Number of Pages Indexed: "), PagesIndexed(statistics), true, true });
    if (shown[ElapsedTimeItem]) {
        lines.push_back({ QStringLiteral("Elapsed Time"), {}, true, true });
        lines.push_back({ QStringLiteral("   This session: "), Clock(statistics.thisSession) });
        lines.push_back({ QStringLiteral("   Cumulative: "), Clock(statistics.cumulative) });
    }
    if (shown[EntriesPerPageItem])
        lines.push_back({ QStringLiteral("Average Entries Per Page: "),
            Decimal(statistics.EntriesPerPage()), false, true });
    if (shown[EntryLengthsItem]) {
        lines.push_back({ QStringLiteral("Average Field Lengths"), {}, true, true });
        for (int field = 0; field < IndexStatistics::FieldCount; ++field)
            lines.push_back({ QStringLiteral("   ") + FieldLabels[field] + QStringLiteral(": "),
                Decimal(statistics.averageLengths[size_t(field)]) });
    }
    if (shown[LinesItem])
        lines.push_back({ QStringLiteral("Number of Lines: "), QString::number(statistics.lines),
            false, true });
    if (shown[CrossReferencesItem])
        lines.push_back({ QStringLiteral("Number of Unique Cross-references: "),
            QString::number(statistics.uniqueCrossReferences), false, true });
    if (shown[PageReferencesItem]) {
        lines.push_back({ QStringLiteral("Page Reference Statistics"), {}, true, true });
        for (int band = 0; band < IndexStatistics::DigitBands; ++band)
            lines.push_back({ QStringLiteral("   References between ") + BandLabels[band]
                    + QStringLiteral(": "),
                QString::number(statistics.referencesByDigits[size_t(band)]) });
    }
    lines.push_back({ QStringLiteral("Database Information: "), {}, true, true });
    // The database block is always added, whatever the choice, and its dates follow the default
    // locale.
    const QLocale locale;
    const QString labels[] = { QStringLiteral("  Created on:"),
        QStringLiteral("  Last modified on:"), QStringLiteral("  Number of records:") };
    // The creation value shows only the date, while the last-modified value is a full date and
    // time, both in the locale's short format.
    const QString values[] = { locale.toString(statistics.created.date(), QLocale::ShortFormat),
        locale.toString(statistics.lastModified, QLocale::ShortFormat),
        QString::number(statistics.records) };
    // Labels are padded to the widest plus one space so that the values line up. "  Number of
    // records:" has 20 characters, so every label is padded to 21.
    qsizetype widest = 0;
    for (const QString &label : labels)
        widest = std::max(widest, label.size());
    for (size_t item = 0; item < std::size(labels); ++item)
        lines.push_back({ labels[item].leftJustified(widest + 1), values[item] });
    return lines;
}

QStringList StatisticsReport::NameValues(const IndexStatistics &statistics)
{
    QStringList lines;
    // Each line is the name, a tab, then the value.
    const auto add = [&lines](const QString &name, const QString &value) {
        lines.append(name + u'\t' + value);
    };
    // Unlike Lines, every value is always written, in a fixed order, with no title and no choice.
    add(QStringLiteral("Number of Pages Indexed"), PagesIndexed(statistics));
    add(QStringLiteral("Elapsed Time This Session"), Clock(statistics.thisSession));
    add(QStringLiteral("Elapsed Time Cumulative"), Clock(statistics.cumulative));
    add(QStringLiteral("Average Entries Per Page"), Decimal(statistics.EntriesPerPage()));
    for (int field = 0; field < IndexStatistics::FieldCount; ++field)
        add(QStringLiteral("Average Field Length ") + FieldLabels[field],
            Decimal(statistics.averageLengths[size_t(field)]));
    add(QStringLiteral("Number of Lines"), QString::number(statistics.lines));
    add(QStringLiteral("Number of Unique Cross-references"),
        QString::number(statistics.uniqueCrossReferences));
    for (int band = 0; band < IndexStatistics::DigitBands; ++band)
        add(QStringLiteral("References between ") + BandLabels[band],
            QString::number(statistics.referencesByDigits[size_t(band)]));
    add(QStringLiteral("Number of records"), QString::number(statistics.records));
    return lines;
}

} // namespace tav
