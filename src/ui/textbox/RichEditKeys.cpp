/*
 * Maps the editing keys of a style dialog's box onto the box's attribute, case and text-editor
 * operations, and zeroes the key code of every key it acts on.
 */
#include "ui/textbox/RichEditKeys.h"

#include "ui/textbox/TAVTextBox.h"
#include "ui/textbox/TextEditorDialog.h"

namespace tav {

void RichEditKeys::KeyDown(TAVTextBox &box, int &keyCode, Qt::KeyboardModifiers shift)
{
    // Only Ctrl, Alt and Shift are compared, so holding a keypad or other modifier with them does
    // not stop a match.
    const auto modifiers = shift & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    bool handled = true;
    // Enter counts as handled with no action, so its code is zeroed and the box never types it.
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
        // The style dialog's boxes hold one line.
    } else if (modifiers == Qt::ControlModifier) {
        switch (keyCode) {
        case Qt::Key_B:
            // Each toggle reads the selection first: when all of it already has the attribute the
            // key turns it off, otherwise the key turns it on.
            box.SetSelBold(!box.SelBold());
            break;
        case Qt::Key_I:
            box.SetSelItalic(!box.SelItalic());
            break;
        case Qt::Key_U:
            box.SetSelUnderline(!box.SelUnderline());
            break;
        case Qt::Key_K:
            box.SetSelIgnore(!box.SelIgnore());
            break;
        case Qt::Key_T:
            box.SetSelHide(!box.SelHide());
            break;
        case Qt::Key_E:
            box.AlterCase(TAVTextBox::CaseChange::Uppercase);
            break;
        case Qt::Key_L:
            box.AlterCase(TAVTextBox::CaseChange::Lowercase);
            break;
        case Qt::Key_R:
            box.AlterCase(TAVTextBox::CaseChange::FirstToUpper);
            break;
        case Qt::Key_W:
            box.AlterCase(TAVTextBox::CaseChange::FirstToLower);
            break;
        default:
            handled = false;
        }
    } else if (modifiers == Qt::AltModifier) {
        switch (keyCode) {
        case Qt::Key_F1:
            box.SetSelAltFont1(!box.SelAltFont1());
            break;
        case Qt::Key_F2:
            box.SetSelAltFont2(!box.SelAltFont2());
            break;
        case Qt::Key_F3:
            box.SelPlain();
            break;
        default:
            handled = false;
        }
    } else if (modifiers == Qt::ShiftModifier && keyCode == Qt::Key_F2) {
        // The editor gets the formatted text and whether codes are revealed. When it returns
        // anything but the cancel marker, the box's content is replaced and all of it selected.
        const QString edited
            = TextEditorDialog::Edit(&box, box.TextTAV(), box.Settings(), box.RevealCodes());
        if (edited != TextEditorDialog::CancelMarker()) {
            box.SetTextTAV(edited);
            box.selectAll();
        }
    } else {
        handled = false;
    }
    // A key code of 0 is what the box's key handling takes as consumed.
    if (handled)
        keyCode = 0;
}

} // namespace tav
