/*
 * Loads a Hunspell pair and passes words across in the dictionary's own encoding. Load finds the
 * ".aff" beside the ".dic" and builds the engine; the constructor reads the engine's encoding once
 * for both converters. Every query encodes the word first, and suggestions are decoded back.
 */
#include "commands/spelling/SpellingDictionary.h"

#include <QFileInfo>

#include <hunspell.hxx>

#include <string>

namespace tav {

namespace {

// The engine's encoding as Qt names it; dictionaries that name none are in Latin-1.
QStringConverter::Encoding EncodingOf(const std::string &name)
{
    const auto encoding = QStringConverter::encodingForName(name.c_str());
    // A name Qt does not know also falls back to Latin-1.
    return encoding.value_or(QStringConverter::Latin1);
}

} // namespace

std::unique_ptr<SpellingDictionary> SpellingDictionary::Load(const QString &dicPath)
{
    const QFileInfo dic(dicPath);
    // completeBaseName drops only the last suffix: "/d/en_GB.large.dic" gives
    // "/d/en_GB.large.aff".
    const QString affPath = dic.path() + u'/' + dic.completeBaseName() + QStringLiteral(".aff");
    if (!dic.isReadable() || !QFileInfo(affPath).isReadable())
        return nullptr;
    auto engine = std::make_unique<Hunspell>(
        QFile::encodeName(affPath).constData(), QFile::encodeName(dicPath).constData());
    return std::unique_ptr<SpellingDictionary>(
        new SpellingDictionary(std::move(engine), dic.completeBaseName()));
}

SpellingDictionary::SpellingDictionary(std::unique_ptr<Hunspell> engine, QString name)
    : m_engine(std::move(engine))
    , m_name(std::move(name))
    , m_encoder(EncodingOf(m_engine->get_dict_encoding()))
    , m_decoder(EncodingOf(m_engine->get_dict_encoding()))
{
}

SpellingDictionary::~SpellingDictionary() = default;

std::string SpellingDictionary::Encoded(const QString &word) const
{
    const QByteArray bytes = m_encoder.encode(word);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

bool SpellingDictionary::Knows(const QString &word) const
{
    return m_engine->spell(Encoded(word));
}

QStringList SpellingDictionary::Suggestions(const QString &word, int most) const
{
    QStringList suggestions;
    // The engine's whole list is produced and then cut at most; most 0 gives none.
    for (const std::string &suggestion : m_engine->suggest(Encoded(word))) {
        if (suggestions.size() >= most)
            break;
        suggestions.append(
            m_decoder.decode(QByteArrayView(suggestion.data(), qsizetype(suggestion.size()))));
    }
    return suggestions;
}

void SpellingDictionary::Accept(const QString &word)
{
    m_engine->add(Encoded(word));
}

} // namespace tav
