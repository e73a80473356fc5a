#pragma once

#include <QString>

namespace tav {

// The Format menu's commands on a whole text (a grid cell, a field of a record): an attribute
// toggled, every format taken off (Plain), or a case change.
class FormatChange
{
public:
    enum class Kind {
        Bold,
        Italic,
        Underline,
        Superscript,
        Subscript,
        SmallCaps,
        AltFont1,
        AltFont2,
        IgnoreText,
        HideText,
        Plain,
        Lowercase,
        Uppercase,
        ChangeCase,
        TitleCase,
        FirstLetterLower,
        FirstLetterUpper,
    };

    // The text after the change, in the canonical form of stored text.
    //
    // An attribute is taken off when every visible character already has it, however its
    // codes are nested or split («/b1a/b0/b1b/b0»); otherwise its codes are dropped and the
    // whole text put in one span of it, so that toggling twice gives the text back and never
    // leaves half of it formatted. For the alternate fonts "has it" means the same font.
    static QString Apply(Kind kind, const QString &text);

    // The command's name for the undo history ("Bold", "Title case").
    static QString Name(Kind kind);
    static bool IsAttribute(Kind kind) { return kind < Kind::Plain; }
};

} // namespace tav
