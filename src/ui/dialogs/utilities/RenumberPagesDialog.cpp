/*
 * Builds the Renumber Pages form. Three number boxes are seeded from a default
 * PageRenumbering::Settings, a combo box says what to act upon, and an increment/decrement pair
 * relabels the step box. Finish hands the laid-out controls to UtilityDialog, whose OK button runs
 * the utility. Values reads the widgets back into a fresh Settings each time it is called.
 */
#include "ui/dialogs/utilities/RenumberPagesDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tav {

namespace {

QLineEdit *NumberBox(const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    // Digits only, from 0 to 999999. The validator is parented to the box, so it is deleted with
    // it. An empty box still passes its empty text through to Values.
    box->setValidator(new QIntValidator(0, 999999, box));
    return box;
}

} // namespace

RenumberPagesDialog::RenumberPagesDialog(QWidget *parent)
    : UtilityDialog(QStringLiteral("Renumber Pages"), parent)
    , m_from(NumberBox(PageRenumbering::Settings().from, this))
    , m_to(NumberBox(PageRenumbering::Settings().to, this))
    , m_by(NumberBox(PageRenumbering::Settings().by, this))
    , m_byLabel(new QLabel(QStringLiteral("Increment by:"), this))
    , m_actUpon(new QComboBox(this))
    , m_increment(new QRadioButton(QStringLiteral("Increment"), this))
    , m_decrement(new QRadioButton(QStringLiteral("Decrement"), this))
{
    // The item order must match PageRenumbering::Part, since Values casts the current index
    // straight to it: index 1, "Chapter", becomes Part(1).
    m_actUpon->addItems(
        { QStringLiteral("Page"), QStringLiteral("Chapter"), QStringLiteral("Volume") });
    // Increment is the default. Both buttons share the dialog as parent, so Qt's auto-exclusivity
    // keeps one of them checked.
    m_increment->setChecked(true);
    // Only Decrement's toggle is watched. It fires on being checked and on being unchecked, which
    // covers a click on either button.
    connect(m_decrement, &QRadioButton::toggled, this, [this](bool decrement) {
        m_byLabel->setText(
            decrement ? QStringLiteral("Decrement by:") : QStringLiteral("Increment by:"));
    });
    auto *action = new QHBoxLayout;
    action->addWidget(m_increment);
    action->addWidget(m_decrement);
    auto *controls = new QFormLayout;
    controls->addRow(QStringLiteral("Greater than or equal to:"), m_from);
    controls->addRow(QStringLiteral("And less than or equal to:"), m_to);
    controls->addRow(m_byLabel, m_by);
    controls->addRow(QStringLiteral("Act Upon:"), m_actUpon);
    controls->addRow(QStringLiteral("Action:"), action);
    Finish(controls);
}

PageRenumbering::Settings RenumberPagesDialog::Values() const
{
    PageRenumbering::Settings settings;
    settings.from = m_from->text();
    settings.to = m_to->text();
    settings.by = m_by->text();
    settings.actUpon = PageRenumbering::Part(m_actUpon->currentIndex());
    settings.decrement = m_decrement->isChecked();
    return settings;
}

} // namespace tav
