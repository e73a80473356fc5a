/*
 * Offers the three merge levels as radio buttons in a QButtonGroup, together with a check box for
 * grouping the modified entries. Each button's id is its level, so Chosen can return checkedId()
 * as the level. Ask returns the choice only after OK.
 */
#include "ui/dialogs/MergeOrphansDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tav {

MergeOrphansDialog::MergeOrphansDialog(QWidget *parent)
    : QDialog(parent)
    , m_levels(new QButtonGroup(this))
    , m_group(new QCheckBox(QStringLiteral("&Group Modified Entries"), this))
{
    setWindowTitle(QStringLiteral("Merge Orphan Subheadings"));
    auto *box = new QGroupBox(QStringLiteral("Merge Level"), this);
    auto *levels = new QVBoxLayout(box);
    const QString captions[] = { QStringLiteral("Main <- Sub&1"), QStringLiteral("Sub1 <- Sub&2"),
        QStringLiteral("Sub2 <- Sub&3") };
    // The id passed to addButton is the level itself. Level 1 starts checked and the exclusive
    // group keeps one button checked, so checkedId yields 1 to 3, never -1.
    for (int level = 1; level <= 3; ++level) {
        auto *button = new QRadioButton(captions[level - 1], box);
        button->setChecked(level == 1);
        m_levels->addButton(button, level);
        levels->addWidget(button);
    }
    // Grouping starts on, matching the default of Choice.
    m_group->setChecked(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(m_group);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

MergeOrphansDialog::Choice MergeOrphansDialog::Chosen() const
{
    return { m_levels->checkedId(), m_group->isChecked() };
}

std::optional<MergeOrphansDialog::Choice> MergeOrphansDialog::Ask(QWidget *parent)
{
    MergeOrphansDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

} // namespace tav
