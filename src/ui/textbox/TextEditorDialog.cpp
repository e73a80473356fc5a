#include "ui/textbox/TextEditorDialog.h"

#include "ui/textbox/TAVTextBox.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QTextCursor>
#include <QVBoxLayout>

namespace tav {

namespace {

using CaseChange = TAVTextBox::CaseChange;

void DeleteSelectionOrNext(TAVTextBox &box)
{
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
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(m_box);
    layout->addWidget(buttons);
    resize(480, 240);
    m_box->setFocus();
}

QString TextEditorDialog::Result() const
{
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
    auto *menu = new QMenu(QStringLiteral("&Format"), this);
    AddCommand(menu, QStringLiteral("&Bold"), QKeySequence(Qt::CTRL | Qt::Key_B),
        [](TAVTextBox &box) { box.SetSelBold(!box.SelBold()); });
    AddCommand(menu, QStringLiteral("&Italic"), QKeySequence(Qt::CTRL | Qt::Key_I),
        [](TAVTextBox &box) { box.SetSelItalic(!box.SelItalic()); });
    AddCommand(menu, QStringLiteral("&Underline"), QKeySequence(Qt::CTRL | Qt::Key_U),
        [](TAVTextBox &box) { box.SetSelUnderline(!box.SelUnderline()); });
    AddCommand(menu, QStringLiteral("Alternative Font &1"), QKeySequence(Qt::ALT | Qt::Key_F1),
        [](TAVTextBox &box) { box.SetSelAltFont1(!box.SelAltFont1()); });
    AddCommand(menu, QStringLiteral("Alternative Font &2"), QKeySequence(Qt::ALT | Qt::Key_F2),
        [](TAVTextBox &box) { box.SetSelAltFont2(!box.SelAltFont2()); });
    AddCommand(menu, QStringLiteral("&Plain"), QKeySequence(Qt::ALT | Qt::Key_F10),
        [](TAVTextBox &box) { box.SelPlain(); });
    AddCommand(menu, QStringLiteral("Small Caps"), QKeySequence(),
        [](TAVTextBox &box) { box.SetSelStrikeThru(!box.SelStrikeThru()); });
    AddCommand(menu, QStringLiteral("Superscript"), QKeySequence(),
        [](TAVTextBox &box) { box.SetSelSuperscript(!box.SelSuperscript()); });
    AddCommand(menu, QStringLiteral("Subscript"), QKeySequence(),
        [](TAVTextBox &box) { box.SetSelSubscript(!box.SelSubscript()); });
    AddCommand(menu, QStringLiteral("I&gnore Text"), QKeySequence(Qt::CTRL | Qt::Key_K),
        [](TAVTextBox &box) { box.SetSelIgnore(!box.SelIgnore()); });
    AddCommand(menu, QStringLiteral("&Hide Text"), QKeySequence(Qt::CTRL | Qt::Key_T),
        [](TAVTextBox &box) { box.SetSelHide(!box.SelHide()); });
    AddCommand(menu, QStringLiteral("&Lowercase"), QKeySequence(Qt::CTRL | Qt::Key_L),
        [](TAVTextBox &box) { box.AlterCase(CaseChange::Lowercase); });
    AddCommand(menu, QStringLiteral("&Uppercase"), QKeySequence(Qt::CTRL | Qt::Key_E),
        [](TAVTextBox &box) { box.AlterCase(CaseChange::Uppercase); });
    AddCommand(menu, QStringLiteral("Cha&nge Case"), QKeySequence(),
        [](TAVTextBox &box) { box.AlterCase(CaseChange::ChangeCase); });
    AddCommand(menu, QStringLiteral("&First Letter To Lower"), QKeySequence(Qt::CTRL | Qt::Key_W),
        [](TAVTextBox &box) { box.AlterCase(CaseChange::FirstToLower); });
    AddCommand(menu, QStringLiteral("Fi&rst Letter to Upper"), QKeySequence(Qt::CTRL | Qt::Key_R),
        [](TAVTextBox &box) { box.AlterCase(CaseChange::FirstToUpper); });
    return menu;
}

void TextEditorDialog::AddCommand(QMenu *menu, const QString &caption, const QKeySequence &keys,
    const std::function<void(TAVTextBox &)> &command)
{
    QAction *action = menu->addAction(caption);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, [this, command] { command(*m_box); });
}

void TextEditorDialog::OnKeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    const auto modifiers = shift & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QChar quote;
    if (modifiers == Qt::ControlModifier && keyCode == Qt::Key_QuoteLeft)
        quote = QChar(0x201C);
    else if (modifiers == Qt::ControlModifier && keyCode == Qt::Key_Apostrophe)
        quote = QChar(0x201D);

    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
        keyCode = 0;
        accept();
    } else if (keyCode == Qt::Key_Tab || keyCode == Qt::Key_Backtab) {
        keyCode = 0;
    } else if (!quote.isNull()) {
        keyCode = 0;
        m_box->insertPlainText(QString(quote));
    }
}

} // namespace tav
