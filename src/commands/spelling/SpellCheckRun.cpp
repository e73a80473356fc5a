/*
 * Walks the view index's records heading by heading in search of words the checker does not know.
 * The constructor takes the record ids once; Next loads each record in turn and searches levels 1
 * to HeadingLevels from m_from, stopping with m_finding set. The actions work on that finding:
 * they move m_from past it, or change the heading in the loaded record and copy its headings into
 * m_changed, which Finish writes back in one batch.
 */
#include "commands/spelling/SpellCheckRun.h"

#include "commands/spelling/HeadingWords.h"
#include "commands/spelling/SpellChecker.h"
#include "commands/spelling/WordListFile.h"
#include "shell/IndexSession.h"
#include "storage/IndexWordList.h"
#include "storage/Interaction.h"
#include "storage/SortedRecordReader.h"

namespace tav {

SpellCheckRun::SpellCheckRun(IndexSession &session, SpellChecker &checker, Interaction &ui)
    : m_session(session)
    , m_checker(checker)
    , m_ui(ui)
{
    // The ids are read once here, so a record entered after the run starts is not visited.
    SortedRecordReader::VisitEntered(
        session.ViewIndex(), [this](qint32 record, const QString &, const QString &) {
            m_ids.emplace_back(record);
            return true;
        });
}

QString SpellCheckRun::Verb()
{
    return QStringLiteral("Spell Check");
}

// Unreadable ids are skipped; at the end m_record is emptied, so later calls to Next end at once.
bool SpellCheckRun::LoadRecord()
{
    const RecordStore store = m_session.Records();
    while (m_next < m_ids.size()) {
        m_record = store.Read(m_ids[m_next++]);
        if (m_record) {
            m_level = 1;
            m_from = 0;
            return true;
        }
    }
    m_record.reset();
    return false;
}

bool SpellCheckRun::FindInHeading()
{
    QString &heading = m_record->headings[size_t(m_level - 1)];
    for (;;) {
        // Rebuilt on each pass because a Change All replacement alters the heading and the
        // positions of its words.
        const HeadingWords words(heading);
        const HeadingWords::Word *unknown = nullptr;
        for (const HeadingWords::Word &word : words.Words()) {
            // m_from counts in code-free text, like word.start.
            if (word.start >= m_from && !m_checker.Knows(word.text)) {
                unknown = &word;
                break;
            }
        }
        if (!unknown)
            return false;
        const auto replacement = m_changeAll.constFind(unknown->text);
        if (replacement == m_changeAll.cend()) {
            m_finding = Finding { m_record->id, m_level, heading, m_record->page, unknown->start,
                unknown->text };
            return true;
        }
        // A word under Change All is corrected here and the search goes on after it.
        heading = words.Replaced(*unknown, *replacement);
        m_changed[m_record->id] = m_record->headings;
        // With "teh" at 5 changed to "the", the search resumes at 8, after the replacement, so a
        // replacement the checker does not know is not found again and the loop ends.
        m_from = unknown->start + replacement->size();
    }
}

std::optional<SpellCheckRun::Finding> SpellCheckRun::Next()
{
    // Cleared first, so the action methods do nothing once the run has ended.
    m_finding.reset();
    if (!m_record && !LoadRecord())
        return std::nullopt;
    for (;;) {
        while (m_level <= IndexRecord::HeadingLevels) {
            if (FindInHeading())
                return m_finding;
            ++m_level;
            m_from = 0;
        }
        // A cancel is looked at only between records.
        if (m_ui.CancelRequested() || !LoadRecord())
            return std::nullopt;
    }
}

QStringList SpellCheckRun::Suggestions(int most) const
{
    return m_finding ? m_checker.Suggestions(m_finding->word, most) : QStringList();
}

void SpellCheckRun::Replace(const QString &replacement)
{
    QString &heading = m_record->headings[size_t(m_level - 1)];
    // The caller must hold a finding; its start is read against the heading as it now stands.
    heading = HeadingWords(heading).Replaced({ m_finding->start, m_finding->word }, replacement);
    m_changed[m_record->id] = m_record->headings;
    m_from = m_finding->start + replacement.size();
}

void SpellCheckRun::Change(const QString &replacement)
{
    if (m_finding)
        Replace(replacement);
}

void SpellCheckRun::ChangeAll(const QString &replacement)
{
    if (!m_finding)
        return;
    // Keyed by the exact text of the word; FindInHeading corrects later matches without stopping.
    m_changeAll.insert(m_finding->word, replacement);
    Replace(replacement);
}

void SpellCheckRun::Ignore()
{
    // Word "teh" at 4 leaves m_from at 7.
    if (m_finding)
        m_from = m_finding->start + m_finding->word.size();
}

void SpellCheckRun::IgnoreAll()
{
    if (!m_finding)
        return;
    m_checker.Accept(m_finding->word);
    Ignore();
}

bool SpellCheckRun::AddToUserDictionary(const QString &path)
{
    if (!m_finding)
        return true;
    if (!WordListFile::Append(path, m_finding->word)) {
        m_ui.Message(
            QStringLiteral("The word could not be added to the user dictionary \"%1\".").arg(path),
            QStringLiteral("Spell Check"), Interaction::Icon::Warning);
        return false;
    }
    IgnoreAll();
    return true;
}

void SpellCheckRun::AddToIndexWords()
{
    if (!m_finding)
        return;
    IndexWordList(*m_session.ViewIndex().DatabaseObject()).Add(m_finding->word);
    IgnoreAll();
}

RecordBatch::Result SpellCheckRun::Finish()
{
    if (m_changed.empty())
        return {};
    // Escape stops the check; the corrections made until then are still kept.
    m_ui.ClearCancel();
    std::vector<RecordId> ids;
    ids.reserve(m_changed.size());
    for (const auto &changed : m_changed)
        ids.push_back(changed.first);
    // Each record gets all its heading levels from the copy kept in m_changed.
    return RecordBatch::Of(m_session, m_ui)
        .Rewrite(ids, Verb(), QStringLiteral("Saving the spelling corrections..."),
            [this](IndexRecord &record) { record.headings = m_changed.at(record.id); });
}

} // namespace tav
