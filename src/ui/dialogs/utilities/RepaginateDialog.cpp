/*
 * Builds the Repaginate form from a default Repagination::Settings: a starting-page box, a
 * whole-index or one-section choice with the section number beside it, and a one-sided check box.
 * Values copies the widgets' state back into a fresh Settings.
 */
#include "ui/dialogs/utilities/RepaginateDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QRadioButton>

namespace tav {

RepaginateDialog::RepaginateDialog(QWidget *parent)
    : UtilityDialog(QStringLiteral("Repaginate"), parent)
    , m_startingPage(new QLineEdit(Repagination::Settings().startingPage, this))
    , m_wholeIndex(new QRadioButton(QStringLiteral("&Whole Index"), this))
    , m_oneSection(new QRadioButton(QStringLiteral("&One Section"), this))
    , m_section(new QLineEdit(Repagination::Settings().section, this))
    , m_oneSided(new QCheckBox(this))
{
    // A starting page must be 1 or more, while a section number may be 0. An empty box is still
    // handed on as empty text.
    m_startingPage->setValidator(new QIntValidator(1, 999999, m_startingPage));
    m_section->setValidator(new QIntValidator(0, 999999, m_section));
    m_oneSection->setChecked(true);
    // Checking Whole Index unchecks One Section, which disables the section box. Values still
    // reports the box's text.
    connect(m_oneSection, &QRadioButton::toggled, m_section, &QLineEdit::setEnabled);
    auto *scope = new QHBoxLayout;
    scope->addWidget(m_wholeIndex);
    scope->addWidget(m_oneSection);
    scope->addWidget(m_section);
    auto *controls = new QFormLayout;
    controls->addRow(QStringLiteral("&Starting Page:"), m_startingPage);
    controls->addRow(scope);
    controls->addRow(QStringLiteral("&One Sided Document:"), m_oneSided);
    Finish(controls);
}

Repagination::Settings RepaginateDialog::Values() const
{
    Repagination::Settings settings;
    settings.startingPage = m_startingPage->text();
    settings.wholeIndex = m_wholeIndex->isChecked();
    settings.section = m_section->text();
    settings.oneSided = m_oneSided->isChecked();
    return settings;
}

} // namespace tav
