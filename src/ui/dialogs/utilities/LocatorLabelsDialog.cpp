/*
 * Asks whether to add or remove volume or chapter labels and for the label text, using two
 * exclusive pairs of radio buttons. Action, Part and Label read the choices. ShowWorking swaps the
 * controls for a notice built from those same choices and hides OK, so it reads them before they
 * disappear.
 */
#include "ui/dialogs/utilities/LocatorLabelsDialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tav {

namespace {

// Adding the buttons to the frame's layout moves them into the frame, so each pair is exclusive
// only within its own frame.
QGroupBox *Frame(const QString &title, QRadioButton *first, QRadioButton *second, QWidget *parent)
{
    auto *frame = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(first);
    layout->addWidget(second);
    // The first option of each pair is the default, so the dialog opens on Add and Volume.
    first->setChecked(true);
    return frame;
}

} // namespace

LocatorLabelsDialog::LocatorLabelsDialog(QWidget *parent)
    : UtilityDialog(QStringLiteral("Volume/Chapter Labels"), parent)
    , m_add(new QRadioButton(QStringLiteral("&Add"), this))
    , m_remove(new QRadioButton(QStringLiteral("&Remove"), this))
    , m_volume(new QRadioButton(QStringLiteral("&Volume"), this))
    , m_chapter(new QRadioButton(QStringLiteral("&Chapter"), this))
    , m_labelRow(new QWidget(this))
    , m_label(new QLineEdit(m_labelRow))
    , m_notice(new QLabel(this))
{
    m_action = Frame(QStringLiteral("Action"), m_add, m_remove, this);
    m_actUpon = Frame(QStringLiteral("Act Upon"), m_volume, m_chapter, this);
    // The label only applies to adding, so the edit is disabled while Remove is checked.
    connect(m_add, &QRadioButton::toggled, m_label, &QLineEdit::setEnabled);
    // Hidden until ShowWorking gives it its text.
    m_notice->hide();
    auto *label = new QFormLayout(m_labelRow);
    label->setContentsMargins(0, 0, 0, 0);
    label->addRow(QStringLiteral("&Label:"), m_label);
    auto *controls = new QVBoxLayout;
    controls->addWidget(m_action);
    controls->addWidget(m_actUpon);
    controls->addWidget(m_labelRow);
    controls->addWidget(m_notice);
    Finish(controls);
}

LocatorLabels::Action LocatorLabelsDialog::Action() const
{
    return m_add->isChecked() ? LocatorLabels::Action::Add : LocatorLabels::Action::Remove;
}

LocatorLabels::Part LocatorLabelsDialog::Part() const
{
    return m_volume->isChecked() ? LocatorLabels::Part::Volume : LocatorLabels::Part::Chapter;
}

QString LocatorLabelsDialog::Label() const
{
    return m_label->text();
}

void LocatorLabelsDialog::ShowWorking()
{
    m_action->hide();
    m_actUpon->hide();
    m_labelRow->hide();
    // The notice is built from the current choices, which are still readable while hidden.
    m_notice->setText(LocatorLabels::WorkingText(Action(), Part()));
    m_notice->show();
    OkButton()->hide();
}

} // namespace tav
