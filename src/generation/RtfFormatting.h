#pragma once

#include "generation/PairedCodes.h"

#include <QString>
#include <QStringList>

namespace tav {

// The RTF conversion of formatted text shared by the generated index and the report writer:
// RTF words the text may already carry survive, every other backslash and brace becomes
// literal text, paired attribute codes become RTF words and font codes balanced groups.
class RtfFormatting
{
public:
    // protectedWords: RTF words that formatted text may already hold (the en dash, a tab)
    // and that must pass through unescaped. fontWords: the group word of each font code.
    RtfFormatting(QStringList protectedWords, PairedCodes::FontWords fontWords);

    QString Convert(const QString &text) const;

    // Plain text made literal RTF: backslashes and braces escaped, a tab and a line break
    // written as their control words, other control characters (never printable) dropped.
    static QString Escape(const QString &text);

private:
    QStringList m_protectedWords;
    QStringList m_protectionMarks;
    PairedCodes::FontWords m_fontWords;
};

} // namespace tav
