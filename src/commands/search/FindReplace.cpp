/*
 * Searches a cursor's records field by field. Find and Replace All planning share one walk
 * routine, and each passes it a visit callback that tests or rewrites the text of one field.
 * SetSettings and LimitTo drop the last match and the running search, so FindNext after either
 * starts afresh. A found match is kept in m_last, with the point where it was found in
 * m_matchPoint, while m_next holds where FindNext goes on; Replace writes m_last and moves m_next
 * past the inserted text. Replace All has two steps: PlanReplaceAll gathers the changes without
 * writing anything, and Apply writes them in one step of the undo history.
 */
#include "commands/search/FindReplace.h"

#include "storage/EditStep.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/RecordStore.h"
#include "text/FormatCoverage.h"
#include "text/TAVFormat.h"

namespace tav {

FindReplace::FindReplace(IndexData &records, Interaction &ui)
    : m_records(records)
    , m_ui(ui)
{
}

void FindReplace::SetSettings(const SearchSettings &settings)
{
    // The matcher gets every setting except formats, direction, fields and wholeField, which this
    // class applies itself.
    m_settings = settings;
    m_matcher.SetFindWhat(settings.findWhat);
    m_matcher.SetReplaceWith(settings.replaceWith);
    m_matcher.SetSearchMode(settings.mode);
    m_matcher.SetMatchCase(settings.matchCase);
    m_matcher.SetMaintainCase(settings.maintainCase);
    // After new settings Replace does nothing, and FindNext starts over through FindFirst.
    m_last.reset();
    m_searching = false;
}

void FindReplace::LimitTo(const QList<qint32> &records)
{
    // An empty list still limits: Includes then rejects every record.
    m_limit = QSet<qint32>(records.cbegin(), records.cend());
    m_last.reset();
    m_searching = false;
}

QString FindReplace::SearchTextError()
{
    return m_matcher.SearchTextError();
}

bool FindReplace::Includes(qint32 record) const
{
    // With no limit set, every record is included.
    return !m_limit || m_limit->contains(record);
}

bool FindReplace::NextMatch()
{
    // When formats are asked for, a match that is not fully covered is dropped, and the matcher
    // tries again one character later (a failed match at 3 leads to a try from 4).
    while (m_matcher.IsMatch()) {
        if (m_settings.formats.isEmpty()
            || FormatCoverage::Covers(m_matcher.TextToSearch(), m_matcher.StartOffset(),
                m_matcher.MatchEnd(), m_settings.formats))
            return true;
        // A negated pattern stands for the whole field, which holds no further match.
        if (m_matcher.MatchedWholeField())
            return false;
        // Each try starts one character further on, so the search ends at the text's end.
        const int next = m_matcher.StartOffset() + 1;
        if (next > m_matcher.TextToSearch().size())
            return false;
        m_matcher.SetStartOffset(next);
    }
    return false;
}

int FindReplace::Step() const
{
    // Up walks the positions backwards; All and Down walk them forwards.
    return m_settings.direction == SearchSettings::Direction::Up ? -1 : 1;
}

QString FindReplace::FieldText(int field) const
{
    return m_records.Fields(field).toString();
}

std::optional<FindReplace::Match> FindReplace::FindFirst(qint32 currentRecord)
{
    m_findCount = 0;
    m_replaceCount = 0;
    m_searching = true;
    WalkPoint point;
    // With All, or with no current record, the walk starts at position 0. Otherwise it starts at
    // the current record's position, and a record the cursor lacks finds nothing.
    if (m_settings.direction != SearchSettings::Direction::All && currentRecord != 0) {
        if (!m_records.FindRecord(currentRecord))
            return std::nullopt;
        point.position = m_records.AbsolutePosition();
    }
    return SearchFrom(point);
}

std::optional<FindReplace::Match> FindReplace::FindNext()
{
    // Without a running search this is FindFirst with no current record, so the walk starts at
    // position 0 whatever the direction.
    if (!m_searching)
        return FindFirst();
    return SearchFrom(m_next);
}

void FindReplace::Relocate(WalkPoint &point)
{
    // A point that has not yet reached a record (record 0), or that is past the end, is left as it
    // is.
    if (point.record == 0 || point.position >= m_records.RecordCount())
        return;
    m_records.SetAbsolutePosition(point.position);
    // When a different record now sits at the position, the point's own record is looked up by
    // number, keeping its field and start. When that record is gone, the point keeps its position
    // but starts again at the first field.
    if (m_records.Record() == point.record)
        return;
    if (m_records.FindRecord(point.record)) {
        point.position = m_records.AbsolutePosition();
    } else {
        point.fieldIndex = 0;
        point.start = 1;
    }
}

std::optional<FindReplace::Match> FindReplace::SearchFrom(WalkPoint point)
{
    m_last.reset();
    // A search text that cannot be searched finds nothing; m_last is already cleared.
    if (!SearchTextError().isEmpty())
        return std::nullopt;
    std::optional<Match> found;
    const auto test = [this, &found](WalkPoint &at, const QString &text) {
        // An empty field is tested only from its start, where an empty search text matches
        // it; further along it has nothing to find.
        if (text.isEmpty() && at.start != 1)
            return false;
        m_matcher.SetTextToSearch(text);
        m_matcher.SetStartOffset(at.start);
        if (!NextMatch())
            return false;
        ++m_findCount;
        // With wholeField the replacement text is the whole new field, so Replace overwrites all
        // of it.
        found = Match { at.record, m_settings.fields[at.fieldIndex], m_matcher.StartOffset(),
            m_matcher.MatchEnd(), text,
            m_settings.wholeField ? m_settings.replaceWith : m_matcher.Replaced() };
        m_matchPoint = at;
        m_next = at;
        if (m_matcher.MatchedWholeField()) {
            // A negated pattern matched the field as a whole: it holds nothing further.
            ++m_next.fieldIndex;
            m_next.start = 1;
        } else {
            // The next search starts on the character after the start of this match, so
            // overlapping matches are found.
            m_next.start = found->start + 1;
        }
        return true;
    };
    // Only a Stopped walk means a match was found; Ended and Cancelled both give nothing, and
    // m_last stays empty.
    if (Walk(point, QStringLiteral("Searching..."), test) != WalkEnd::Stopped)
        return std::nullopt;
    m_last = found;
    return found;
}

FindReplace::WalkEnd FindReplace::Walk(WalkPoint &point, const QString &status,
    const std::function<bool(WalkPoint &, const QString &)> &visit)
{
    // Field and start are reset only when the loop moves to another record, so the point's own
    // field and start apply to its first record alone.
    Relocate(point);
    const int count = m_records.RecordCount();
    BusyScope busy(m_ui, status, count);
    int visited = 0;
    for (; point.position >= 0 && point.position < count;
         point.position += Step(), point.fieldIndex = 0, point.start = 1) {
        if (m_ui.CancelRequested())
            return WalkEnd::Cancelled;
        busy.Progress(++visited);
        m_records.SetAbsolutePosition(point.position);
        point.record = m_records.Record();
        // Records outside the limit still count toward progress.
        if (!Includes(point.record))
            continue;
        for (; point.fieldIndex < m_settings.fields.size(); ++point.fieldIndex, point.start = 1) {
            if (visit(point, FieldText(m_settings.fields[point.fieldIndex])))
                return WalkEnd::Stopped;
        }
    }
    return WalkEnd::Ended;
}

int FindReplace::ContinueAfter(int start, int end, int replaceLength)
{
    // A match at 3..5 replaced with 2 characters goes on at 5, just after the insert. An empty
    // match (start 3, end 2) replaced with "ab" goes on at 3+2+1 = 6.
    return start + replaceLength + (end < start ? 1 : 0);
}

RecordChanges FindReplace::Replace()
{
    // There is nothing to replace after SetSettings, LimitTo, a previous Replace or a failed
    // search.
    if (!m_last)
        return {};
    const Match match = *m_last;
    EditStep step(*m_records.DatabaseObject(), m_ui, QStringLiteral("Replace"));
    // The text written is the one worked out when the match was found; the field is not matched
    // again now.
    WriteField(match.record, match.field, match.replaced);
    const RecordChanges changes = step.Commit();
    ++m_replaceCount;
    // After a whole-field replacement the rest of the field is skipped, and FindNext goes on with
    // the next field of the same record.
    if (m_settings.wholeField || m_matcher.MatchedWholeField()) {
        m_next.fieldIndex = m_matchPoint.fieldIndex + 1;
        m_next.start = 1;
    } else {
        m_next.start = ContinueAfter(match.start, match.end, m_matcher.ReplaceLength());
    }
    // A second Replace does nothing until a new match is found.
    m_last.reset();
    return changes;
}

int FindReplace::ReplaceEveryMatch(QString &text, int pos1)
{
    int replaced = 0;
    int start = pos1;
    // Each round moves past at least one character of the text as it was, so the loop
    // ends also for matches of no characters.
    while (!text.isEmpty() || start == 1) {
        m_matcher.SetTextToSearch(text);
        m_matcher.SetStartOffset(start);
        if (!NextMatch())
            break;
        ++replaced;
        // With wholeField the first match replaces the whole text and counts as one.
        if (m_settings.wholeField) {
            text = m_settings.replaceWith;
            break;
        }
        const int matchStart = m_matcher.StartOffset();
        const int matchEnd = m_matcher.MatchEnd();
        text = m_matcher.Replaced();
        if (m_matcher.MatchedWholeField())
            break;
        start = ContinueAfter(matchStart, matchEnd, m_matcher.ReplaceLength());
        // Start equal to the size plus 1 is still tested, so an empty match at the very end is
        // found; anything beyond that holds nothing.
        if (start > text.size() + 1)
            break;
    }
    return replaced;
}

std::optional<std::vector<FindReplace::FieldChange>> FindReplace::PlanReplaceAll()
{
    std::vector<FieldChange> changes;
    if (!SearchTextError().isEmpty())
        return changes;
    // The match on show is the first to be replaced.
    WalkPoint point;
    // With a match on show the plan starts at that match's start in its field, so that match is
    // included. Otherwise it starts where a running search would go on, or else at position 0.
    if (m_last) {
        point = m_matchPoint;
        point.start = m_last->start;
    } else if (m_searching) {
        point = m_next;
    }
    const auto plan = [this, &changes](WalkPoint &at, const QString &before) {
        QString after = before;
        const int matches = ReplaceEveryMatch(after, at.start);
        // A field whose matches leave its text unchanged is not listed, and its matches are not
        // counted.
        if (matches > 0 && after != before)
            changes.push_back(FieldChange {
                at.record, m_settings.fields[at.fieldIndex], before, after, matches });
        // Returning false keeps the walk going through every field to the end.
        return false;
    };
    // On cancel the plan is dropped and the match on show and the running search stay as they
    // were.
    if (Walk(point, QStringLiteral("Replacing..."), plan) == WalkEnd::Cancelled)
        return std::nullopt;
    m_last.reset();
    m_searching = false;
    return changes;
}

RecordChanges FindReplace::Apply(const std::vector<FieldChange> &changes)
{
    if (changes.empty())
        return {};
    EditStep step(*m_records.DatabaseObject(), m_ui, QStringLiteral("Replace"));
    step.DescribeByCount(QStringLiteral("Replace in"));
    BusyScope busy(m_ui, QStringLiteral("Replacing..."), static_cast<qint64>(changes.size()));
    qint64 done = 0;
    for (const FieldChange &change : changes) {
        WriteField(change.record, change.field, change.after);
        busy.Progress(++done);
    }
    const RecordChanges written = step.Commit();
    // The replace count grows by each field's matches only after Commit has returned.
    for (const FieldChange &change : changes)
        m_replaceCount += change.matches;
    return written;
}

std::optional<QList<qint32>> FindReplace::MatchingRecords()
{
    // Unlike Walk, this loop always runs from the first row in the cursor's order, ignoring
    // direction and the last match, and it counts one find per matching record.
    m_findCount = 0;
    m_last.reset();
    m_searching = false;
    QList<qint32> matching;
    if (!SearchTextError().isEmpty())
        return matching;
    const int count = m_records.RecordCount();
    BusyScope busy(m_ui, QStringLiteral("Grouping..."), count);
    int visited = 0;
    for (m_records.MoveFirst(); !m_records.EndOfFile(); m_records.MoveNext()) {
        if (m_ui.CancelRequested())
            return std::nullopt;
        busy.Progress(++visited);
        const qint32 record = m_records.Record();
        if (!Includes(record))
            continue;
        for (const int field : m_settings.fields) {
            m_matcher.SetTextToSearch(FieldText(field));
            m_matcher.SetStartOffset(1);
            // One matching field is enough; the record's other fields are not tested.
            if (NextMatch()) {
                ++m_findCount;
                matching.append(record);
                break;
            }
        }
    }
    return matching;
}

void FindReplace::WriteField(qint32 record, int field, const QString &text)
{
    RecordStore store(*m_records.DatabaseObject(), m_records.SortingRules(),
        m_records.UserInitials(), m_records.KeepCreatorEditor());
    std::optional<IndexRecord> stored = store.Read(RecordId(record));
    // A record that cannot be read is skipped without a message.
    if (!stored)
        return;
    // Stored as the grid stores a typed cell: codes in their standard form, no outer spaces.
    const QString normalized = TAVFormat::Normalize(text).trimmed();
    // Page text is cut to MaxPageLength; a heading field goes to headings at the index of its
    // field number minus ColMain.
    if (field == IndexData::ColPage)
        stored->page = normalized.left(IndexData::MaxPageLength);
    else
        stored->headings[static_cast<size_t>(field - IndexData::ColMain)] = normalized;
    store.Write(*stored);
}

} // namespace tav
