#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// One of the word lists an index keeps with its style for sorting and swapping (Ignore Words,
// SmartSwap): lower-case words, each once, at most MaxWords. The list is stored joined by
// commas, so a word cannot hold one.
class StyleWordList
{
public:
    static constexpr int MaxWords = 50;

    explicit StyleWordList(QStringList &words);

    // Each returns why nothing was changed, or an empty text when the change was made.
    QString Add(const QString &word);
    QString Remove(const QString &word);
    // Replaces the words by those of text, one a line or separated by commas; a word Add
    // would refuse leaves the list as it was.
    QString Replace(const QString &text);
    // The words, one a line.
    QString Text() const;

private:
    // Why word cannot join words; empty when it can.
    static QString Refusal(const QStringList &words, const QString &word);

    QStringList &m_words;
};

} // namespace tav
