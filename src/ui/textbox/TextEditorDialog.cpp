/*
 * Runs a modal multi-line editor over one rich edit box. The text comes in fully selected, and
 * Edit and Format menu items act on the box through AddCommand. A key handler turns Enter into OK,
 * swallows Tab and types curly double quotes. Result reads the box's formatted text only when the
 * dialog was accepted, so Edit builds the dialog on the stack, runs it with exec and asks Result
 * before the dialog is destroyed.
 */
#include "ui/textbox/TextEditorDialog.h"

#include "ui/textbox/TAVTextBox.h"
#include "ui/textbox/TextBoxFormatting.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QTextCursor>
#include <QVBoxLayout>

namespace tav {

namespace {

void DeleteSelectionOrNext(TAVTextBox &box)
{
    // Works on a copy of the box's cursor; setTextCursor then puts the moved caret back into the
    // box. With no selection, the character after the caret is removed, and at the end of the text
    // nothing is removed.
    QTextCursor cursor = box.textCursor();
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    else
        cursor.deleteChar();
    box.setTextCursor(cursor);
}

} // namespace

TextEditorDialog::TextEditorDialog(
    const QString &text, const RichTextSettings &settings, bool revealCodes, QWidget *parent)
    : QDialog(parent)
    , m_box(new TAVTextBox(this))
{
    setWindowTitle(QStringLiteral("Text Editor"));
    m_box->SetMultiline(true);
    m_box->SetSettings(settings);
    m_box->SetRevealCodes(revealCodes);
    m_box->SetTextTAV(text);
    // Everything starts selected, so the first typed character replaces the whole text.
    m_box->selectAll();
    m_box->SetKeyDownHandler(
        [this](int &keyCode, Qt::KeyboardModifiers shift) { OnKeyDown(keyCode, shift); });

    auto *menuBar = new QMenuBar(this);
    menuBar->addMenu(AddEditMenu());
    QMenu *formatMenu = AddFormatMenu();
    menuBar->addMenu(formatMenu);
    // Attributes cannot be shown while the codes are text; their keys must not act either.
    if (revealCodes) {
        formatMenu->setEnabled(false);
        for (QAction *action : formatMenu->actions())
            action->setEnabled(false);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Both buttons end exec, OK through accept and Cancel through reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(m_box);
    layout->addWidget(buttons);
    resize(480, 240);
    // Focus goes to the box so that the first keys reach it rather than the menu bar or the
    // buttons.
    m_box->setFocus();
}

QString TextEditorDialog::Result() const
{
    // result() stays Rejected when the window is closed or Esc is pressed without accept, so both
    // of these give the cancel marker.
    return result() == QDialog::Accepted ? m_box->TextTAV() : CancelMarker();
}

QString TextEditorDialog::Edit(
    QWidget *parent, const QString &text, const RichTextSettings &settings, bool revealCodes)
{
    TextEditorDialog dialog(text, settings, revealCodes, parent);
    dialog.exec();
    return dialog.Result();
}

QMenu *TextEditorDialog::AddEditMenu()
{
    auto *menu = new QMenu(QStringLiteral("&Edit"), this);
    AddCommand(menu, QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
        [](TAVTextBox &box) { box.undo(); });
    AddCommand(menu, QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X),
        [](TAVTextBox &box) { box.cut(); });
    AddCommand(menu, QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
        [](TAVTextBox &box) { box.copy(); });
    AddCommand(menu, QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V),
        [](TAVTextBox &box) { box.paste(); });
    AddCommand(
        menu, QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete), DeleteSelectionOrNext);
    return menu;
}

QMenu *TextEditorDialog::AddFormatMenu()
{
    using Kind = FormatChange::Kind;
    auto *menu = new QMenu(QStringLiteral("&Format"), this);
    const auto add = [this, menu](const QString &caption, const QKeySequence &keys, Kind kind) {
        // Each item captures its own kind by value, so this one helper serves all sixteen Format
        // items, each calling TextBoxFormatting::Apply.
        AddCommand(
            menu, caption, keys, [kind](TAVTextBox &box) { TextBoxFormatting::Apply(box, kind); });
    };
    add(QStringLiteral("&Bold"), QKeySequence(Qt::CTRL | Qt::Key_B), Kind::Bold);
    add(QStringLiteral("&Italic"), QKeySequence(Qt::CTRL | Qt::Key_I), Kind::Italic);
    add(QStringLiteral("&Underline"), QKeySequence(Qt::CTRL | Qt::Key_U), Kind::Underline);
    add(QStringLiteral("Alternative Font &1"), QKeySequence(Qt::ALT | Qt::Key_F1), Kind::AltFont1);
    add(QStringLiteral("Alternative Font &2"), QKeySequence(Qt::ALT | Qt::Key_F2), Kind::AltFont2);
    add(QStringLiteral("&Plain"), QKeySequence(Qt::ALT | Qt::Key_F10), Kind::Plain);
    // An empty QKeySequence leaves the item without a shortcut; Small Caps, Superscript, Subscript
    // and Change Case can only be chosen from the menu.
    add(QStringLiteral("Small Caps"), QKeySequence(), Kind::SmallCaps);
    add(QStringLiteral("Superscript"), QKeySequence(), Kind::Superscript);
    add(QStringLiteral("Subscript"), QKeySequence(), Kind::Subscript);
    add(QStringLiteral("I&gnore Text"), QKeySequence(Qt::CTRL | Qt::Key_K), Kind::IgnoreText);
    add(QStringLiteral("&Hide Text"), QKeySequence(Qt::CTRL | Qt::Key_T), Kind::HideText);
    add(QStringLiteral("&Lowercase"), QKeySequence(Qt::CTRL | Qt::Key_L), Kind::Lowercase);
    add(QStringLiteral("&Uppercase"), QKeySequence(Qt::CTRL | Qt::Key_E), Kind::Uppercase);
    add(QStringLiteral("Cha&nge Case"), QKeySequence(), Kind::ChangeCase);
    add(QStringLiteral("&First Letter To Lower"), QKeySequence(Qt::CTRL | Qt::Key_W),
        Kind::FirstLetterLower);
    add(QStringLiteral("Fi&rst Letter to Upper"), QKeySequence(Qt::CTRL | Qt::Key_R),
        Kind::FirstLetterUpper);
    return menu;
}

void TextEditorDialog::AddCommand(QMenu *menu, const QString &caption, const QKeySequence &keys,
    const std::function<void(TAVTextBox &)> &command)
{
    QAction *action = menu->addAction(caption);
    action->setShortcut(keys);
    // The command is copied into the slot and runs on m_box when the action fires. Passing this as
    // the context drops the connection when the dialog is destroyed.
    connect(action, &QAction::triggered, this, [this, command] { command(*m_box); });
}

void TextEditorDialog::OnKeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    // Only Ctrl, Alt and Shift are compared, so Ctrl+' still matches with another modifier held
    // (such as the keypad flag), but Ctrl+Shift+' does not.
    const auto modifiers = shift & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QChar quote;
    // Ctrl+` gives the opening curly double quote and Ctrl+' gives the closing one.
    if (modifiers == Qt::ControlModifier && keyCode == Qt::Key_QuoteLeft)
        quote = QChar(0x201C);
    else if (modifiers == Qt::ControlModifier && keyCode == Qt::Key_Apostrophe)
        quote = QChar(0x201D);

    // Setting the code to zero tells the box the key is taken. Enter accepts the dialog instead of
    // breaking the line, even though the box is multi-line.
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
        keyCode = 0;
        accept();
    } else if (keyCode == Qt::Key_Tab || keyCode == Qt::Key_Backtab) {
        // Tab and Backtab are taken, so no tab character goes into the text.
        keyCode = 0;
    } else if (!quote.isNull()) {
        keyCode = 0;
        // The quote goes in as plain text at the caret and replaces any selection.
        m_box->insertPlainText(QString(quote));
    }
}

} // namespace tav
