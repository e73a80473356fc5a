/*
 * Sets the title, lets a subclass lay its controls beside the shared button column through Finish,
 * and wires OK to run the utility before accepting.
 */
#include "ui/dialogs/utilities/UtilityDialog.h"

#include "ui/dialogs/DialogButtonColumn.h"

#include <QPushButton>

namespace tav {

UtilityDialog::UtilityDialog(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
}

void UtilityDialog::Finish(QLayout *controls)
{
    DialogButtonColumn buttons(*this, controls);
    m_ok = buttons.Ok();
    connect(m_ok, &QPushButton::clicked, this, &UtilityDialog::RunAndClose);
}

void UtilityDialog::RunAndClose()
{
    if (!m_run || m_run())
        accept();
}

} // namespace tav
