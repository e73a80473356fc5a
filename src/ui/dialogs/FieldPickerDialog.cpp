/*
 * Asks for one field by name, using an editable combo box that is completed as the user types,
 * together with optional text. OK is routed to AcceptIfListed instead of accept, so only a name
 * that FieldChoices recognises closes the dialog. AcceptIfListed stores the field number and the
 * text for Chosen. Ask builds the choices from the operation and the number of subheading levels,
 * and returns the choice only on acceptance.
 */
#include "ui/dialogs/FieldPickerDialog.h"

#include "storage/Interaction.h"
#include "ui/dialogs/DialogButtonColumn.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace tav {

namespace {

// The longest field name ("Sub3"); longer typing cannot name a field.
constexpr int LongestName = 4;

} // namespace

FieldPickerDialog::FieldPickerDialog(
    FieldChoices choices, const QString &with, Interaction &ui, QWidget *parent)
    : QDialog(parent)
    , m_choices(std::move(choices))
    , m_ui(ui)
    , m_field(new QComboBox(this))
    , m_with(new QLineEdit(with, this))
{
    setWindowTitle(QStringLiteral("Select Field"));
    m_field->setEditable(true);
    m_field->setInsertPolicy(QComboBox::NoInsert);
    m_field->addItems(m_choices.Names());
    m_field->setCurrentIndex(0);
    // Typing past four characters is refused, and the refusal beeps through inputRejected.
    m_field->lineEdit()->setMaxLength(LongestName);
    connect(m_field->lineEdit(), &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
    // textEdited fires only for typing, so the setText in Complete does not call Complete again.
    connect(m_field->lineEdit(), &QLineEdit::textEdited, this, &FieldPickerDialog::Complete);

    auto *controls = new QFormLayout;
    controls->addRow(QStringLiteral("Field"), m_field);
    controls->addRow(m_choices.TextCaption(), m_with);
    // An empty caption hides the text row, and AcceptIfListed then returns empty text whatever the
    // box holds.
    controls->setRowVisible(m_with, !m_choices.TextCaption().isEmpty());
    DialogButtonColumn buttons(*this, controls);
    connect(buttons.Ok(), &QPushButton::clicked, this, &FieldPickerDialog::AcceptIfListed);
}

void FieldPickerDialog::Complete(const QString &typed)
{
    const QString name = m_choices.Completion(typed);
    if (name.isEmpty())
        return;
    // The rest of the name is offered selected, so that typing on replaces it.
    QLineEdit *edit = m_field->lineEdit();
    edit->setText(name);
    // Typing "Su" with the completion "Sub1" shows "Sub1" with "b1" selected: start 2, length 2.
    edit->setSelection(int(typed.size()), int(name.size() - typed.size()));
}

void FieldPickerDialog::AcceptIfListed()
{
    const int field = m_choices.FieldNamed(m_field->currentText());
    // FieldNamed gives 0 for a name it does not know; the dialog stays open after the warning.
    if (field == 0) {
        m_ui.Message(QStringLiteral("You must choose from the supplied list."),
            QStringLiteral("Notice"), Interaction::Icon::Warning);
        return;
    }
    m_choice = Choice { field, m_choices.TextCaption().isEmpty() ? QString() : m_with->text() };
    accept();
}

std::optional<FieldPickerDialog::Choice> FieldPickerDialog::Ask(QWidget *parent,
    const QString &operation, int subheadingLevels, const QString &with, Interaction &ui)
{
    FieldPickerDialog dialog(FieldChoices(operation, subheadingLevels), with, ui, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

} // namespace tav
