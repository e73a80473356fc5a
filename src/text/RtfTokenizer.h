#pragma once

#include <QStringView>

namespace tav {

// One piece of RTF: a control word with its parameter, the start or end of a group, or text.
struct RtfToken
{
    enum class Kind { End, ControlWord, GroupStart, GroupEnd, Text };

    Kind Type = Kind::End;
    // A control word's name without the backslash: letters ("b", "fonttbl"), "*", "'" for a
    // hexadecimal character, or the single character of a control symbol ("~", "-").
    // For text: the characters; for "'": the two characters that follow it.
    QStringView Word;
    QStringView Text;
    bool HasParameter = false;
    int Parameter = 0;
};

// Cuts RTF into tokens, one at a time, without copying it. Line ends carry no meaning in RTF
// and never reach a token; escaped backslashes, braces and double quotes come back as text.
class RtfTokenizer
{
public:
    explicit RtfTokenizer(QStringView rtf)
        : m_rtf(rtf)
    {
    }

    // The next token; Kind::End once the text is used up.
    RtfToken Next();

private:
    RtfToken ReadControl();
    RtfToken ReadText();
    int ReadParameter(bool &found);

    QStringView m_rtf;
    qsizetype m_pos = 0;
};

} // namespace tav
