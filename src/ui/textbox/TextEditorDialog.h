#pragma once

#include "ui/textbox/FormattedTextMapping.h"

#include <QDialog>

#include <functional>

class QMenu;

namespace tav {

class TAVTextBox;

// The multi-line editor opened with Shift+F2 on a text field: formatted text in, the edited
// formatted text out, or the cancel marker when the user backs out.
class TextEditorDialog : public QDialog
{
public:
    // What Result gives after Cancel, Esc or closing the window; every caller takes it as
    // "leave the field as it was".
    static QString CancelMarker() { return QStringLiteral("_x"); }

    // Shows text in the fonts and colours of settings, all selected, codes revealed when asked
    // (the Format menu is then off).
    TextEditorDialog(const QString &text, const RichTextSettings &settings, bool revealCodes,
        QWidget *parent = nullptr);

    // The edited text after OK or Enter, the cancel marker otherwise.
    QString Result() const;

    // Runs the dialog modally and returns its result.
    static QString Edit(
        QWidget *parent, const QString &text, const RichTextSettings &settings, bool revealCodes);

private:
    QMenu *AddEditMenu();
    QMenu *AddFormatMenu();
    void AddCommand(QMenu *menu, const QString &caption, const QKeySequence &keys,
        const std::function<void(TAVTextBox &)> &command);
    void OnKeyDown(int &keyCode, Qt::KeyboardModifiers shift);

    TAVTextBox *m_box;
};

} // namespace tav
