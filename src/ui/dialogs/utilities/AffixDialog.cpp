/*
 * Shows a field list and a text line for the prefix and suffix utilities, and returns the field
 * name and the text as entered.
 */
#include "ui/dialogs/utilities/AffixDialog.h"

#include "commands/utilities/AffixCommand.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace tav {

AffixDialog::AffixDialog(const QString &title, QWidget *parent)
    : UtilityDialog(title, parent)
    , m_field(new QComboBox(this))
    , m_text(new QLineEdit(this))
{
    m_field->setEditable(true);
    // A typed name is not added to the list, but currentText still returns it, so Field gives
    // whatever was typed.
    m_field->setInsertPolicy(QComboBox::NoInsert);
    m_field->addItems(AffixCommand::FieldNames());
    // Position 0, the first of AffixCommand's field names, is preselected.
    m_field->setCurrentIndex(0);
    auto *controls = new QFormLayout;
    controls->addRow(QStringLiteral("&Field:"), m_field);
    controls->addRow(QStringLiteral("&Text:"), m_text);
    Finish(controls);
}

QString AffixDialog::Field() const
{
    return m_field->currentText();
}

QString AffixDialog::Text() const
{
    return m_text->text();
}

} // namespace tav
