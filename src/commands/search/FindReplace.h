#pragma once

#include "commands/search/SearchSettings.h"
#include "storage/RecordChanges.h"
#include "text/PatternMatching.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tav {

class IndexData;
class Interaction;

// Walks the records of a cursor, in its order, and the chosen fields of each: finds the
// first or next match, replaces it, replaces every match as one step of the undo history, or
// collects the records that match. The last match is kept between calls; records changed
// meanwhile are searched as they are when the walk reaches them.
class FindReplace
{
public:
    struct Match
    {
        qint32 record = 0;
        int field = 0; // as the record layer numbers fields
        int start = 0; // position of the first matched character, from 1
        int end = 0; // position of the last (start - 1 when the match is empty)
        QString fieldText; // the field as stored
        QString replaced; // the field as Replace would leave it
    };
    // One field that Replace All changes.
    struct FieldChange
    {
        qint32 record = 0;
        int field = 0;
        QString before;
        QString after;
        int matches = 0;
    };

    FindReplace(IndexData &records, Interaction &ui);

    void SetSettings(const SearchSettings &settings);
    const SearchSettings &Settings() const { return m_settings; }
    // Searches only these records (the marked rows) instead of all of the cursor's.
    void LimitTo(const QList<qint32> &records);
    // Why the search text cannot be searched for; empty when it can.
    QString SearchTextError();

    // The first match from the first record, or, searching down or up, from currentRecord.
    std::optional<Match> FindFirst(qint32 currentRecord = 0);
    // The next match after the last one: further along the same field, then the following
    // fields and records.
    std::optional<Match> FindNext();
    // Replaces the last match as one step of the undo history; the next search goes on
    // after the inserted text.
    RecordChanges Replace();

    // Every change Replace All would make from the last match on (from the start of the
    // walk when there is none), for the user to see before anything changes. Nothing when
    // cancelled.
    std::optional<std::vector<FieldChange>> PlanReplaceAll();
    // Writes the changes as one step of the undo history; a failure part-way through
    // changes nothing.
    RecordChanges Apply(const std::vector<FieldChange> &changes);

    // The records with a matching field, in the cursor's order; nothing when cancelled.
    std::optional<QList<qint32>> MatchingRecords();

    int FindCount() const { return m_findCount; }
    int ReplaceCount() const { return m_replaceCount; }

private:
    // The matcher's next match from its start offset in its text that is shown in the
    // formats asked for.
    bool NextMatch();
    // Counts the matches in one text and builds it with all of them replaced, from pos1 on.
    int ReplaceEveryMatch(QString &text, int pos1);
    // Where the walk stands: a record of the cursor by position, a field and a position in
    // that field's text where the next test starts.
    struct WalkPoint
    {
        int position = 0;
        // The record at position when the point was set: a view opened again since (after
        // a replacement) may hold it elsewhere.
        qint32 record = 0;
        size_t fieldIndex = 0;
        int start = 1;
    };

    std::optional<Match> SearchFrom(WalkPoint point);
    enum class WalkEnd { Stopped, Ended, Cancelled };
    // Hands each chosen field of the records from point on, in walk order, to visit, with
    // point on that field; stops where visit returns true.
    WalkEnd Walk(WalkPoint &point, const QString &status,
        const std::function<bool(WalkPoint &, const QString &)> &visit);
    // Puts the point back on its record when the view moved it; when the record has left
    // the view, the walk goes on from the start of whatever record took its position.
    void Relocate(WalkPoint &point);
    bool Includes(qint32 record) const;
    int Step() const;
    QString FieldText(int field) const;
    void WriteField(qint32 record, int field, const QString &text);
    // The position after a replacement of the match at start with replaceLength
    // characters where the search goes on. After an empty match it moves one character
    // further, so that the same empty match is never replaced twice.
    static int ContinueAfter(int start, int end, int replaceLength);

    IndexData &m_records;
    Interaction &m_ui;
    SearchSettings m_settings;
    PatternMatching m_matcher;
    std::optional<QSet<qint32>> m_limit;
    // A search was started: FindNext goes on from m_next.
    bool m_searching = false;
    // The match on show, which Replace replaces, and where the walk found it.
    std::optional<Match> m_last;
    WalkPoint m_matchPoint;
    WalkPoint m_next;
    int m_findCount = 0;
    int m_replaceCount = 0;
};

} // namespace tav
