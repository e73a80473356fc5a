/*
 * Builds a checker from the chosen dictionary and answers each word from cached verdicts and
 * suggestion lists before asking the dictionary. ForSession loads the dictionary, then feeds the
 * user's word file and, with an index open, the index's word list through Accept, which keeps the
 * verdict cache in step with what the engine now takes.
 */
#include "commands/spelling/SpellChecker.h"

#include "commands/spelling/DictionaryFinder.h"
#include "commands/spelling/WordListFile.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "storage/IndexWordList.h"

#include <QStandardPaths>

namespace tav {

SpellChecker::SpellChecker(std::unique_ptr<SpellingDictionary> dictionary)
    : m_dictionary(std::move(dictionary))
{
}

std::unique_ptr<SpellChecker> SpellChecker::ForSession(
    IndexSession &session, QString &missing, const QString &name, const QString &userDictionary)
{
    const QString wanted = name.isEmpty() ? session.Settings().MainDictionary : name;
    const QStringList folders = DictionaryFinder::Folders(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    auto dictionary = SpellingDictionary::Load(DictionaryFinder::Find(wanted, folders));
    if (!dictionary) {
        // missing is only written here; a caller tells success by a non-null result.
        missing = DictionaryFinder::MissingText(DictionaryFinder::NameOf(wanted));
        return nullptr;
    }
    auto checker = std::make_unique<SpellChecker>(std::move(dictionary));
    checker->Accept(WordListFile::Read(
        userDictionary.isEmpty() ? session.Settings().UserDictionary : userDictionary));
    if (session.IsOpen())
        checker->Accept(IndexWordList(*session.ViewIndex().DatabaseObject()).Words());
    return checker;
}

bool SpellChecker::Knows(const QString &word)
{
    const auto known = m_verdicts.constFind(word);
    if (known != m_verdicts.cend())
        return *known;
    const bool verdict = m_dictionary->Knows(word);
    m_verdicts.insert(word, verdict);
    return verdict;
}

QStringList SpellChecker::Suggestions(const QString &word, int most)
{
    // The full MostSuggestions list is kept once per word and cut for each caller, so a request
    // for 3 after one for 5 costs no engine call.
    auto kept = m_suggestions.constFind(word);
    if (kept == m_suggestions.cend())
        kept = m_suggestions.insert(word, m_dictionary->Suggestions(word, MostSuggestions));
    return kept->mid(0, most);
}

void SpellChecker::Accept(const QString &word)
{
    m_dictionary->Accept(word);
    // The engine takes a word in its other capitalisations too, which earlier verdicts
    // did not know.
    m_verdicts.removeIf([](const auto &verdict) { return !verdict.value(); });
    // Stored as true so that the accepted word is answered from the cache.
    m_verdicts.insert(word, true);
}

void SpellChecker::Accept(const QStringList &words)
{
    for (const QString &word : words)
        Accept(word);
}

} // namespace tav
