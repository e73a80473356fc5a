/*
 * Walks the records from a start point once and groups consecutive records by their tab-separated
 * headings into IndexRow values handed to a sink. ReadHeadings splits a record's Entry into
 * per-level views, CollectPage sorts its page field into locators, see and see also references
 * through ClassifyPageItem, and Next advances while reporting progress and honouring a cancel.
 * CreateIndexArray keeps one row open until the headings change; then finish drops repeated
 * neighbours and moves the row to the sink.
 */
#include "generation/IndexRowBuilder.h"

#include "generation/GenerationError.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"

#include <optional>

namespace tav {

namespace {

const QString SeeAlsoWord = QStringLiteral("see also ");
const QString SeeWord = QStringLiteral("see ");

} // namespace

IndexRowBuilder::IndexRowBuilder(IndexData &records, const Options &options)
    : m_records(records)
    , m_options(options)
{
    // Keeps every Levels index within the four slots; a requested 5 becomes 3, a negative value 0.
    m_options.SubheadingLevels = qBound(0, m_options.SubheadingLevels, HeadingCount - 1);
}

void IndexRowBuilder::ShowProgress(Interaction &ui, const QString &statusText)
{
    m_ui = &ui;
    m_statusText = statusText;
}

IndexRowBuilder::Headings IndexRowBuilder::ReadHeadings() const
{
    Headings headings;
    headings.Entry = m_records.Entry();
    QStringView rest(headings.Entry);
    // Text past the deepest level used is dropped: "A\tB\tC" with SubheadingLevels 1 gives "A" and
    // "B". Levels after the last tab stay empty views.
    for (int level = 0; level <= m_options.SubheadingLevels; ++level) {
        const qsizetype tab = rest.indexOf(u'\t');
        headings.Levels[size_t(level)] = tab < 0 ? rest : rest.left(tab);
        if (tab < 0)
            break;
        rest = rest.mid(tab + 1);
    }
    return headings;
}

bool IndexRowBuilder::AllEmpty(const Headings &headings) const
{
    for (int level = 0; level <= m_options.SubheadingLevels; ++level) {
        if (!headings.Levels[size_t(level)].isEmpty())
            return false;
    }
    return true;
}

void IndexRowBuilder::ClassifyPageItem(const QString &item, IndexRow &row)
{
    // See also is tested first, since "see also x" also starts with "see ". Both tests ignore
    // case.
    if (item.startsWith(SeeAlsoWord, Qt::CaseInsensitive))
        row.SeeAlsoRefs.append(item.mid(SeeAlsoWord.size()));
    else if (item.startsWith(SeeWord, Qt::CaseInsensitive))
        row.SeeRefs.append(item.mid(SeeWord.size()));
    else
        row.Locators.append(item);
}

void IndexRowBuilder::RemoveDuplicates(QStringList &list)
{
    // The first element is compared with an empty one, so a leading empty item goes too.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Only neighbours are compared: ["", "1", "1", "2"] becomes ["1", "2"], while ["1", "2",
        // "1"] is kept whole.
        const bool repeat = kept > 0 ? list[i] == list[kept - 1] : list[i].isEmpty();
        if (!repeat) {
            if (kept != i)
                list[kept] = list[i];
            ++kept;
        }
    }
    list.resize(kept);
}

void IndexRowBuilder::CollectPage(IndexRow &row) const
{
    const QString page = m_records.Page();
    // Unsplit, the field goes in as one item even when empty, giving an empty locator.
    if (!m_options.SplitPageFields) {
        ClassifyPageItem(page, row);
        return;
    }
    for (const QStringView item : QStringView(page).split(u'\t')) {
        if (!item.isEmpty())
            ClassifyPageItem(item.toString(), row);
    }
}

void IndexRowBuilder::Next()
{
    m_records.MoveNext();
    if (!m_ui)
        return;
    m_ui->Progress(++m_done);
    // Cancel is checked only while records remain, so a request after the last record does not
    // throw.
    if (!m_records.EndOfFile() && m_ui->CancelRequested())
        throw GenerationError(
            GenerationError::UserInterrupt, QStringLiteral("User interrupt occurred"));
}

void IndexRowBuilder::CreateIndexArray(
    const QString &startBookmark, int firstLevel, int maxRows, const RowSink &sink)
{
    const int levels = m_options.SubheadingLevels;
    if (!startBookmark.isEmpty())
        m_records.SetBookmark(startBookmark);
    // The busy state lasts until this function returns or throws.
    std::optional<BusyScope> busy;
    if (m_ui)
        busy.emplace(*m_ui, m_statusText, m_records.RecordCount());
    m_done = 0;

    // Records with nothing but a page belong to no heading.
    Headings current;
    // Leading records whose used headings are all empty are skipped; if every record is like that,
    // no row is produced.
    for (; !m_records.EndOfFile(); Next()) {
        current = ReadHeadings();
        if (!AllEmpty(current))
            break;
    }
    if (m_records.EndOfFile())
        return;

    IndexRow row;
    bool open = false;
    int count = 0;
    // Does nothing without an open row; the row is moved into the sink, so addRow must reset it
    // before reuse.
    const auto finish = [&]() {
        if (!open)
            return;
        if (m_options.IgnoreDuplicates) {
            RemoveDuplicates(row.Locators);
            RemoveDuplicates(row.SeeRefs);
            RemoveDuplicates(row.SeeAlsoRefs);
        }
        sink(std::move(row));
        open = false;
    };
    // False once the row limit is reached: the rows handed over so far are then complete.
    const auto addRow = [&](QStringView text, int level) {
        finish();
        // The previous row is finished first, so the limit counts handed-over rows: with maxRows
        // 2, the third call hands over row 2 and then stops.
        if (maxRows > 0 && count >= maxRows)
            return false;
        row = IndexRow();
        row.Record = m_records.Record();
        row.Bookmark = m_records.Bookmark();
        row.Text = text.toString();
        row.Level = level;
        open = true;
        ++count;
        return true;
    };

    // A negative firstLevel is treated as 0; empty headings get no row.
    for (int level = qMax(0, firstLevel); level <= levels; ++level) {
        const QStringView heading = current.Levels[size_t(level)];
        if (!heading.isEmpty() && !addRow(heading, level))
            return;
    }

    Headings previous = std::move(current);
    for (;;) {
        // Every record with the same headings adds its page field to the last row.
        if (open)
            CollectPage(row);
        for (Next(); !m_records.EndOfFile(); Next()) {
            current = ReadHeadings();
            if (AllEmpty(current))
                continue;
            if (!current.SameAs(previous))
                break;
            if (open)
                CollectPage(row);
        }
        if (m_records.EndOfFile())
            break;

        int differs = 0;
        // Finds the first level that differs, capped at the deepest level: previous "A|B" and
        // current "A|C" give 1, so only a row for "C" is added.
        while (
            differs < levels && current.Levels[size_t(differs)] == previous.Levels[size_t(differs)])
            ++differs;
        for (int level = differs; level <= levels; ++level) {
            const QStringView heading = current.Levels[size_t(level)];
            if (!heading.isEmpty()) {
                if (!addRow(heading, level))
                    return;
            } else if (m_options.SortByPage && level >= 1 && level == differs
                && !previous.Levels[size_t(level)].isEmpty()) {
                // Sorted by page, a parent's own pages can follow its subheadings: they get a
                // row of the parent heading again. Only at the first differing level, since
                // a deeper one would repeat the row just added for its parent.
                if (!addRow(current.Levels[size_t(level - 1)], level - 1))
                    return;
            }
        }
        // The loop's top then adds this record's page field to the row just opened.
        previous = std::move(current);
    }
    // Reached only at the end of the records; hands over the row still open.
    finish();
}

} // namespace tav
