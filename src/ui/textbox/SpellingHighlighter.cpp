/*
 * Underlines the words in each block that the supplied judge rejects. HeadingWords splits the
 * block into words and maps their positions back onto the block's text.
 */
#include "ui/textbox/SpellingHighlighter.h"

#include "commands/spelling/HeadingWords.h"

#include <QTextCharFormat>

namespace tav {

SpellingHighlighter::SpellingHighlighter(QTextDocument *document, Judge knows)
    : QSyntaxHighlighter(document)
    , m_knows(std::move(knows))
{
}

void SpellingHighlighter::highlightBlock(const QString &text)
{
    QTextCharFormat unknown;
    unknown.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    unknown.setUnderlineColor(Qt::red);
    // With the codes revealed the box shows them as text; positions are taken past them.
    const HeadingWords words(text);
    for (const HeadingWords::Word &word : words.Words()) {
        if (m_knows(word.text))
            continue;
        const qsizetype start = words.FormattedPosition(word.start);
        // The end is the mapped position of the word's last character plus one, so any codes after
        // the word stay outside the underline.
        const qsizetype end = words.FormattedPosition(word.start + word.text.size() - 1) + 1;
        setFormat(int(start), int(end - start), unknown);
    }
}

} // namespace tav
