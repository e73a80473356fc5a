#pragma once

#include <Qt>

namespace tav {

class TAVTextBox;

// The editing keys of the style dialog's boxes: Ctrl with a letter sets an attribute or
// changes case, Alt+F1 to Alt+F3 the alternative fonts and plain text, Shift+F2 edits the
// text in the text editor, and Enter is swallowed because such a box holds one line. The
// box's owner calls it from the box's key-down handler.
class RichEditKeys
{
public:
    // Acts on keyCode in box; a key it acts on is set to 0.
    static void KeyDown(TAVTextBox &box, int &keyCode, Qt::KeyboardModifiers shift);
};

} // namespace tav
