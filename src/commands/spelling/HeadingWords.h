#pragma once

#include <QString>

#include <vector>

namespace tav {

// The words of one heading as the spelling check sees them: the heading with its formatting
// codes taken out, cut into words. A word is replaced in the formatted text with every code
// kept in its order, so that a correction never breaks a code.
class HeadingWords
{
public:
    struct Word
    {
        qsizetype start = 0; // in the code-free text, from 0
        QString text;
    };

    explicit HeadingWords(const QString &formatted);

    const QString &Plain() const { return m_plain; }
    const std::vector<Word> &Words() const { return m_words; }

    // Where a character of the code-free text stands in the formatted text.
    qsizetype FormattedPosition(qsizetype plainPosition) const;

    // The formatted text with the word's characters replaced. A code that stood inside the
    // word stays at the same distance from its start, or at its end when the replacement is
    // shorter.
    QString Replaced(const Word &word, const QString &replacement) const;

private:
    struct Code
    {
        qsizetype plainPosition;
        QString code;
    };

    void CutWords();

    QString m_plain;
    std::vector<Code> m_codes;
    std::vector<Word> m_words;
};

} // namespace tav
