/*
 * Builds the Proofing Report options: All Pages or a "Page ... to ..." range, then check boxes for
 * record numbers, colour and RTF, the last two seeded from the caller. UpdateRange keeps the range
 * boxes enabled only while Range is checked and empties them otherwise. Chosen copies the widgets
 * into a Choice, which Ask returns after OK.
 */
#include "ui/dialogs/ProofingReportDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tav {

ProofingReportDialog::ProofingReportDialog(bool colorPrinting, bool toRtf, QWidget *parent)
    : QDialog(parent)
    , m_allPages(new QRadioButton(QStringLiteral("&All Pages"), this))
    , m_range(new QRadioButton(QStringLiteral("&Range of Pages"), this))
    , m_from(new QLineEdit(this))
    , m_to(new QLineEdit(this))
    , m_numbers(new QCheckBox(QStringLiteral("Print Record &Numbers"), this))
    , m_color(new QCheckBox(QStringLiteral("Enhanced Color Printing"), this))
    , m_rtf(new QCheckBox(QStringLiteral("Output to RTF file"), this))
{
    setWindowTitle(QStringLiteral("Proofing Report"));
    // All Pages starts checked, so the UpdateRange call at the end leaves the range boxes disabled
    // and empty.
    m_allPages->setChecked(true);
    m_numbers->setChecked(true);
    m_color->setChecked(colorPrinting);
    m_rtf->setChecked(toRtf);
    auto *range = new QHBoxLayout;
    auto *fromLabel = new QLabel(QStringLiteral("&Page:"), this);
    fromLabel->setBuddy(m_from);
    range->addWidget(m_range);
    range->addWidget(fromLabel);
    range->addWidget(m_from);
    range->addWidget(new QLabel(QStringLiteral("to:"), this));
    range->addWidget(m_to);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_allPages);
    layout->addLayout(range);
    for (QCheckBox *box : { m_numbers, m_color, m_rtf })
        layout->addWidget(box);
    layout->addWidget(buttons);
    // Only All Pages' toggled signal is connected. The two radio buttons share a parent and are
    // auto-exclusive, so checking either one toggles All Pages and this slot runs both ways.
    connect(m_allPages, &QRadioButton::toggled, this, &ProofingReportDialog::UpdateRange);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Needed because All Pages was checked before the connection existed, so no toggle reached
    // UpdateRange.
    UpdateRange();
}

void ProofingReportDialog::UpdateRange()
{
    const bool range = m_range->isChecked();
    m_from->setEnabled(range);
    m_to->setEnabled(range);
    if (!range) {
        m_from->clear();
        m_to->clear();
    }
}

ProofingReportDialog::Choice ProofingReportDialog::Chosen() const
{
    Choice choice;
    // With All Pages chosen, UpdateRange has cleared both boxes, so fromPage and toPage come
    // through as empty strings.
    choice.options.fromPage = m_from->text();
    choice.options.toPage = m_to->text();
    choice.options.recordNumbers = m_numbers->isChecked();
    choice.options.enhancedColor = m_color->isChecked();
    choice.toRtf = m_rtf->isChecked();
    return choice;
}

std::optional<ProofingReportDialog::Choice> ProofingReportDialog::Ask(
    QWidget *parent, bool colorPrinting, bool toRtf)
{
    ProofingReportDialog dialog(colorPrinting, toRtf, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

} // namespace tav
