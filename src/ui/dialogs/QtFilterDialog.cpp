/*
 * Edits a FilterSettings through a combo box for records no criterion picks, six criterion check
 * boxes and six text boxes for date ranges and initials. CheckFlags and TextBoxes pair widgets
 * with FilterSettings member pointers, so Settings and SetSettings read and write through the same
 * tables. The check-box captions come from FilterDialog and are redone whenever the combo box
 * changes. OK goes through Confirm, which keeps the dialog open with FilterDialog::Check's
 * warning, while Clear only resets the widgets.
 */
#include "ui/dialogs/QtFilterDialog.h"

#include "shell/FilterDialog.h"
#include "storage/Interaction.h"
#include "ui/dialogs/DialogButtonColumn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// The criteria's check flags, in the order of the dialog's check boxes.
constexpr std::array<bool FilterSettings::*, 6> CheckFlags { &FilterSettings::marked,
    &FilterSettings::deleted, &FilterSettings::created, &FilterSettings::edited,
    &FilterSettings::creator, &FilterSettings::editor };

// Dates are typed as "3/31/2024"; initials are a few letters.
QLineEdit *Box(QWidget *parent, int characters)
{
    // The width is `characters` digit widths plus 12 pixels. For example, a 7-pixel "0" and 10
    // characters give 82 pixels.
    auto *box = new QLineEdit(parent);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(u'0') * characters + 12);
    return box;
}

} // namespace

QtFilterDialog::QtFilterDialog(const FilterSettings &settings, Interaction &ui, QWidget *parent)
    : QDialog(parent)
    , m_ui(ui)
    , m_unfiltered(new QComboBox(this))
    , m_createdFrom(Box(this, 10))
    , m_createdTo(Box(this, 10))
    , m_editedFrom(Box(this, 10))
    , m_editedTo(Box(this, 10))
    , m_creatorInitials(Box(this, 5))
    , m_editorInitials(Box(this, 5))
{
    setWindowTitle(u"Filter"_s);
    m_unfiltered->addItems(FilterDialog::UnfilteredChoices());
    // The boxes start without text; SetSettings fills it in through ShowCaptions.
    for (QCheckBox *&check : m_checks)
        check = new QCheckBox(this);

    auto *treatment = new QLabel(u"&Unfiltered records:"_s, this);
    treatment->setBuddy(m_unfiltered);
    auto *grid = new QGridLayout;
    grid->addWidget(treatment, 0, 0);
    grid->addWidget(m_unfiltered, 0, 1, 1, 3, Qt::AlignLeft);
    // Each criterion takes grid row criterion + 1, below the combo box on row 0. Its text boxes go
    // on the same row in columns 1 to 3, and the stretch on column 4 keeps everything at the left.
    for (int criterion = Marked; criterion < CriterionCount; ++criterion)
        grid->addWidget(m_checks[size_t(criterion)], criterion + 1, 0);
    const auto addRange = [&](int row, QLineEdit *from, QLineEdit *to) {
        grid->addWidget(from, row, 1);
        grid->addWidget(new QLabel(u"to"_s, this), row, 2);
        grid->addWidget(to, row, 3);
    };
    addRange(Created + 1, m_createdFrom, m_createdTo);
    addRange(Edited + 1, m_editedFrom, m_editedTo);
    grid->addWidget(m_creatorInitials, Creator + 1, 1);
    grid->addWidget(m_editorInitials, Editor + 1, 1);
    grid->setColumnStretch(4, 1);
    auto *controls = new QVBoxLayout;
    controls->addLayout(grid);
    controls->addStretch(1);

    DialogButtonColumn buttons(*this, controls);
    // OK goes to Confirm rather than accept, so settings that fail the check leave the dialog
    // open.
    connect(buttons.Ok(), &QPushButton::clicked, this, &QtFilterDialog::Confirm);
    // Clear only fills the dialog in; nothing is applied until OK.
    connect(buttons.AddButton(u"Clea&r"_s), &QPushButton::clicked, this,
        [this] { SetSettings(FilterSettings()); });
    connect(m_unfiltered, &QComboBox::currentIndexChanged, this, &QtFilterDialog::ShowCaptions);
    SetSettings(settings);
}

FilterSettings QtFilterDialog::Settings() const
{
    FilterSettings settings;
    // Index 1 reads as Hidden and any other index as Shown. SetSettings maps back the same way, so
    // the order of UnfilteredChoices has to match.
    settings.unfiltered
        = m_unfiltered->currentIndex() == 1 ? FilterSettings::Hidden : FilterSettings::Shown;
    // m_checks and CheckFlags share indexes, so the Criterion order (Marked, Deleted, Created,
    // Edited, Creator, Editor) must match the order of CheckFlags.
    for (size_t i = 0; i < CheckFlags.size(); ++i)
        settings.*CheckFlags[i] = m_checks[i]->isChecked();
    for (const auto &[box, text] : TextBoxes())
        settings.*text = box->text().trimmed();
    return settings;
}

void QtFilterDialog::SetSettings(const FilterSettings &settings)
{
    m_unfiltered->setCurrentIndex(settings.unfiltered == FilterSettings::Hidden ? 1 : 0);
    for (size_t i = 0; i < CheckFlags.size(); ++i)
        m_checks[i]->setChecked(settings.*CheckFlags[i]);
    for (const auto &[box, text] : TextBoxes())
        box->setText(settings.*text);
    // Called directly because setCurrentIndex sends no change signal when the index is already
    // current, as with a second Clear.
    ShowCaptions();
}

std::array<std::pair<QLineEdit *, QString FilterSettings::*>, 6> QtFilterDialog::TextBoxes() const
{
    return { { { m_createdFrom, &FilterSettings::createdFrom },
        { m_createdTo, &FilterSettings::createdTo }, { m_editedFrom, &FilterSettings::editedFrom },
        { m_editedTo, &FilterSettings::editedTo },
        { m_creatorInitials, &FilterSettings::creatorInitials },
        { m_editorInitials, &FilterSettings::editorInitials } } };
}

void QtFilterDialog::ShowCaptions()
{
    // Settings() builds the whole settings only to read the treatment chosen in the combo box.
    const QStringList captions = FilterDialog::CheckBoxCaptions(Settings().unfiltered);
    for (size_t i = 0; i < m_checks.size(); ++i)
        m_checks[i]->setText(captions.value(qsizetype(i)));
}

void QtFilterDialog::Confirm()
{
    // On a problem the warning goes through Interaction, and the dialog stays open with the user's
    // entries as typed.
    if (const auto problem = FilterDialog::Check(Settings())) {
        m_ui.Message(problem->text, problem->title, Interaction::Icon::Warning);
        return;
    }
    accept();
}

std::optional<FilterSettings> QtFilterDialog::Ask(
    QWidget *parent, const FilterSettings &settings, Interaction &ui)
{
    QtFilterDialog dialog(settings, ui, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Settings();
}

} // namespace tav
