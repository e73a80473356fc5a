#pragma once

#include "commands/spelling/SpellingDictionary.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace tav {

class IndexSession;
struct ProgramSettings;

// Judges words against one dictionary and the words taken as correct on top of it (the
// user's dictionary, the index's word list, the words ignored during a run). An index uses
// the same few thousand words again and again, so every verdict and every list of
// suggestions is kept.
class SpellChecker
{
public:
    // The most suggestions any caller is offered.
    static constexpr int MostSuggestions = 10;

    explicit SpellChecker(std::unique_ptr<SpellingDictionary> dictionary);

    // The dictionary named (or the main dictionary of the settings when name is empty), with
    // the user's dictionary (the settings' one when userDictionary is empty) and the open
    // index's word list taken as correct. Nothing, with missing set to what the user is
    // told, when the dictionary is not installed.
    static std::unique_ptr<SpellChecker> ForSession(IndexSession &session, QString &missing,
        const QString &name = QString(), const QString &userDictionary = QString());

    const QString &DictionaryName() const { return m_dictionary->Name(); }
    bool Knows(const QString &word);
    QStringList Suggestions(const QString &word, int most);
    void Accept(const QString &word);
    void Accept(const QStringList &words);

private:
    std::unique_ptr<SpellingDictionary> m_dictionary;
    QHash<QString, bool> m_verdicts;
    QHash<QString, QStringList> m_suggestions;
};

} // namespace tav
