/*
 * Edits a word list the caller owns, through a reference. Add, Remove and Replace trim and
 * lower-case their input, and Add and Replace check each word through Refusal. Each returns the
 * reason for a refusal, or an empty text once the change is made.
 */
#include "commands/lists/StyleWordList.h"

#include <QRegularExpression>

namespace tav {

StyleWordList::StyleWordList(QStringList &words)
    : m_words(words)
{
}

QString StyleWordList::Refusal(const QStringList &words, const QString &word)
{
    if (word.isEmpty())
        return QStringLiteral("a word cannot be empty");
    // A comma or any whitespace inside the word makes it more than one word.
    if (word.contains(u',') || word.contains(QRegularExpression(QStringLiteral("\\s"))))
        return QStringLiteral("\"%1\" is not one word").arg(word);
    if (words.contains(word))
        return QStringLiteral("\"%1\" is in the list already").arg(word);
    // The size check comes last, so a word already in a full list is reported as a duplicate.
    if (words.size() >= MaxWords)
        return QStringLiteral("the list holds %1 words, as many as it can").arg(MaxWords);
    return {};
}

QString StyleWordList::Add(const QString &word)
{
    const QString lower = word.trimmed().toLower();
    QString why = Refusal(m_words, lower);
    if (why.isEmpty())
        m_words.append(lower);
    return why;
}

QString StyleWordList::Remove(const QString &word)
{
    if (!m_words.removeOne(word.trimmed().toLower()))
        return QStringLiteral("\"%1\" is not in the list").arg(word);
    return {};
}

QString StyleWordList::Replace(const QString &text)
{
    QStringList words;
    // Words are split at commas and line ends, and a space inside a part makes that part "not one
    // word". The words build a new list, which is assigned only at the end, so the first refusal
    // leaves the old list as it was. The limit counts the new list, so a fifty-first word is
    // refused.
    for (const QString &part :
        text.split(QRegularExpression(QStringLiteral("[,\\r\\n]")), Qt::SkipEmptyParts)) {
        const QString word = part.trimmed().toLower();
        if (word.isEmpty())
            continue;
        const QString why = Refusal(words, word);
        if (!why.isEmpty())
            return why;
        words.append(word);
    }
    m_words = words;
    return {};
}

QString StyleWordList::Text() const
{
    QString text;
    for (const QString &word : m_words)
        text += word + u'\n';
    return text;
}

} // namespace tav
