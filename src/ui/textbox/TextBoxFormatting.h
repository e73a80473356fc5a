#pragma once

#include "text/FormatChange.h"

namespace tav {

class TAVTextBox;

// A Format menu command on an edit box: an attribute of the selection (or of the caret)
// turned over, every attribute off for Plain, or the case of the selection or of the word
// at the caret changed.
class TextBoxFormatting
{
public:
    static void Apply(TAVTextBox &box, FormatChange::Kind kind);
    // Switches the attribute on for what is typed next; Plain and the case changes do nothing.
    static void SwitchOn(TAVTextBox &box, FormatChange::Kind kind);
};

} // namespace tav
