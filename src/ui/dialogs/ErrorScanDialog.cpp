/*
 * Shows one check box per scan check and a spin box for the locator limit, each seeded from the
 * options passed in. Ask runs the dialog modally and returns the edited options only when OK is
 * pressed.
 */
#include "ui/dialogs/ErrorScanDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tav {

ErrorScanDialog::ErrorScanDialog(const ErrorScanOptions &options, QWidget *parent)
    : QDialog(parent)
    , m_options(options)
    , m_existence(new QCheckBox(QStringLiteral("Cross-reference existence"), this))
    , m_circular(new QCheckBox(QStringLiteral("Circular Cross-references"), this))
    , m_format(new QCheckBox(QStringLiteral("Improperly Formed Cross-references"), this))
    , m_form(new QCheckBox(QStringLiteral("Improperly formed index entries"), this))
    , m_orphans(new QCheckBox(QStringLiteral("Orphan Subheadings"), this))
    , m_questionable(new QCheckBox(QStringLiteral("Questionable Entries"), this))
    , m_maxLocators(new QSpinBox(this))
{
    setWindowTitle(QStringLiteral("Error Scan"));
    m_existence->setChecked(options.CheckXrefExistence);
    m_circular->setChecked(options.CheckForCircularXrefs);
    m_format->setChecked(options.CheckXrefFormat);
    m_form->setChecked(options.CheckForm);
    m_orphans->setChecked(options.CheckForOrphans);
    m_questionable->setChecked(options.CheckForQuestionable);
    // setValue clamps to this range, so a stored limit of 0 shows, and is returned, as 1.
    m_maxLocators->setRange(1, 32767);
    m_maxLocators->setValue(options.MaxLocators);

    auto *layout = new QVBoxLayout(this);
    // The boxes are stacked one per row in this order, above the limit.
    for (QCheckBox *box : { m_existence, m_circular, m_format, m_form, m_orphans, m_questionable })
        layout->addWidget(box);
    auto *limit = new QFormLayout;
    limit->addRow(QStringLiteral("Maximum locators per entry:"), m_maxLocators);
    layout->addLayout(limit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ErrorScanOptions ErrorScanDialog::Options() const
{
    // Starting from the stored copy keeps every field of ErrorScanOptions that this dialog does
    // not edit; only the seven below are overwritten.
    ErrorScanOptions options = m_options;
    options.CheckXrefExistence = m_existence->isChecked();
    options.CheckForCircularXrefs = m_circular->isChecked();
    options.CheckXrefFormat = m_format->isChecked();
    options.CheckForm = m_form->isChecked();
    options.CheckForOrphans = m_orphans->isChecked();
    options.CheckForQuestionable = m_questionable->isChecked();
    options.MaxLocators = m_maxLocators->value();
    return options;
}

std::optional<ErrorScanOptions> ErrorScanDialog::Ask(
    QWidget *parent, const ErrorScanOptions &options)
{
    ErrorScanDialog dialog(options, parent);
    // Cancel, Esc and the window's close box all reject, which gives nullopt.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Options();
}

} // namespace tav
