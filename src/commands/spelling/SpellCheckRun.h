#pragma once

#include "commands/edit/RecordBatch.h"
#include "storage/IndexRecord.h"
#include "storage/RecordId.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace tav {

class IndexSession;
class Interaction;
class SpellChecker;

// One interactive spelling check over the records, in the order they were entered: it stops
// at each word the checker does not know and carries out what the user chose for it. The
// corrections are kept aside until Finish, which stores them all as one step of the undo
// history, so a run is undone at once and a stopped run still keeps what was corrected.
class SpellCheckRun
{
public:
    // Where the run stands: an unknown word in a heading of a record.
    struct Finding
    {
        RecordId record;
        int level = 1; // 1 Main ... 4 Sub3
        QString heading; // the heading as it stands now, with its codes
        QString page;
        qsizetype start = 0; // of the word in the heading's code-free text
        QString word;
    };

    SpellCheckRun(IndexSession &session, SpellChecker &checker, Interaction &ui);

    // Moves on to the next unknown word; nothing when every record has been checked.
    // Words under Change All are corrected on the way without stopping.
    std::optional<Finding> Next();
    const std::optional<Finding> &Current() const { return m_finding; }
    QStringList Suggestions(int most) const;

    // What the user does with the current word; each moves past it.
    void Change(const QString &replacement);
    // Also corrects the word wherever it comes again in this run.
    void ChangeAll(const QString &replacement);
    void Ignore();
    // Takes the word as correct for the rest of this run.
    void IgnoreAll();
    // Adds the word to the user's dictionary file; false, with a message, when the file
    // cannot be written.
    bool AddToUserDictionary(const QString &path);
    // Adds the word to the index's own word list.
    void AddToIndexWords();

    qsizetype ChangedRecords() const { return qsizetype(m_changed.size()); }
    // Stores the corrections as the one undo step "Spell Check"; the caller tells the
    // session. Nothing is stored when nothing was changed.
    RecordBatch::Result Finish();

    static QString Verb(); // "Spell Check"

private:
    bool LoadRecord();
    // The next unknown word of the current heading at or after m_from.
    bool FindInHeading();
    void Replace(const QString &replacement);

    IndexSession &m_session;
    SpellChecker &m_checker;
    Interaction &m_ui;
    std::vector<RecordId> m_ids;
    size_t m_next = 0; // the position in m_ids of the record to load next
    std::optional<IndexRecord> m_record; // the record under check, with its corrections
    int m_level = 1;
    qsizetype m_from = 0;
    std::optional<Finding> m_finding;
    QHash<QString, QString> m_changeAll;
    std::map<RecordId, std::array<QString, IndexRecord::HeadingLevels>> m_changed;
};

} // namespace tav
