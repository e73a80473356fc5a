#pragma once

#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <memory>

class Hunspell;

namespace tav {

// One Hunspell dictionary (its ".aff" and ".dic" pair) and the words accepted on top of it
// while it is loaded. Words cross into the engine in the dictionary's own encoding.
class SpellingDictionary
{
public:
    // The dictionary of the ".dic" file at dicPath, with its ".aff" beside it; nothing when
    // either file cannot be read.
    static std::unique_ptr<SpellingDictionary> Load(const QString &dicPath);
    ~SpellingDictionary();
    SpellingDictionary(const SpellingDictionary &) = delete;
    SpellingDictionary &operator=(const SpellingDictionary &) = delete;

    // The dictionary's name: its file name without ".dic" ("en_US").
    const QString &Name() const { return m_name; }
    bool Knows(const QString &word) const;
    // At most most suggestions, best first.
    QStringList Suggestions(const QString &word, int most) const;
    // Takes word as correct until the dictionary is unloaded.
    void Accept(const QString &word);

private:
    SpellingDictionary(std::unique_ptr<Hunspell> engine, QString name);
    std::string Encoded(const QString &word) const;

    std::unique_ptr<Hunspell> m_engine;
    QString m_name;
    mutable QStringEncoder m_encoder;
    mutable QStringDecoder m_decoder;
};

} // namespace tav
