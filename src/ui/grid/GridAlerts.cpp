/*
 * Routes grid failures to a beep, the system beep by default, and, once an Interaction is set, to
 * a critical message box. ReportError first turns a caught exception into a numbered error line.
 */
#include "ui/grid/GridAlerts.h"

#include "storage/Interaction.h"
#include "ui/common/CaughtError.h"

#include <QApplication>

namespace tav {

GridAlerts::GridAlerts()
    : m_beep([] { QApplication::beep(); })
{
}

void GridAlerts::Beep() const
{
    // Setting an empty handler silences beeps.
    if (m_beep)
        m_beep();
}

void GridAlerts::ReportError(const QString &firstLine, const std::exception_ptr &error) const
{
    const CaughtError caught = CaughtError::From(error);
    const QString errorLine
        = QStringLiteral("Error %1: %2").arg(caught.Number).arg(caught.Description);
    ShowError(firstLine.isEmpty() ? errorLine : firstLine + QStringLiteral("\n\n") + errorLine);
}

void GridAlerts::ShowError(const QString &text) const
{
    Beep();
    if (m_ui)
        m_ui->Message(text, QStringLiteral("Error"), Interaction::Icon::Critical);
}

} // namespace tav
