#pragma once

#include <QSyntaxHighlighter>

#include <functional>

namespace tav {

// Underlines, as they are typed, the words of an edit box that the spelling dictionary does
// not know. The underline is drawn over the text only: the document and the formatted text
// read from it stay as they are.
class SpellingHighlighter : public QSyntaxHighlighter
{
public:
    using Judge = std::function<bool(const QString &word)>;

    SpellingHighlighter(QTextDocument *document, Judge knows);

protected:
    void highlightBlock(const QString &text) override;

private:
    Judge m_knows;
};

} // namespace tav
