/*
 * Builds the Locators tab in two columns: text and choice fields for the locator punctuation and
 * separators, and a column of switches with a group of format priorities. The two input separators
 * get one-character fields with their own check when editing finishes. That check can replace the
 * typed character and can show a notice afterwards. ApplyRules applies the locator rules after
 * each edit, and Update disables "Ignore duplicate page references" while pages are combined.
 */
#include "ui/dialogs/options/LocatorsPage.h"

#include "generation/IndexStyle.h"
#include "generation/StyleChoiceTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace tav {

using namespace Qt::Literals::StringLiterals;

LocatorsPage::LocatorsPage(IndexStyle &style, QWidget *parent)
    : OptionsPage(style, parent)
{
    StyleFieldBinder &f = Fields();
    auto *form = new QFormLayout;
    form->addRow(
        u"Page reference &leader:"_s, f.Text(Member(&IndexStyle::PageReferenceLeader), this));
    form->addRow(
        u"Page reference &separator:"_s, f.Text(Member(&IndexStyle::PageReferenceSeparator), this));
    form->addRow(
        u"New c&hapter separator:"_s, f.Text(Member(&IndexStyle::NewChapterSeparator), this));
    form->addRow(
        u"New &volume separator:"_s, f.Text(Member(&IndexStyle::NewVolumeSeparator), this));
    // TextChoice offers the listed run separators for a text field.
    form->addRow(u"&Run separator:"_s,
        f.TextChoice(StyleChoiceTexts::RunSeparators(), Member(&IndexStyle::RunSeparator), this));
    form->addRow(u"Run s&tyle:"_s,
        f.Choice(StyleChoiceTexts::RunStyles(), Member(&IndexStyle::RunStyle), this));
    // The input separators come from InputSeparator rather than a plain Text field, which adds the
    // one-character limit and the check.
    form->addRow(u"Input volume separator:"_s,
        InputSeparator(
            Member(&IndexStyle::VolumeSeparator), StyleFieldRules::InputSeparator::Volume));
    form->addRow(u"Input chapter separator:"_s,
        InputSeparator(
            Member(&IndexStyle::ChapterSeparator), StyleFieldRules::InputSeparator::Chapter));
    form->addRow(
        u"Output volume separator:"_s, f.Text(Member(&IndexStyle::VolumeSeparatorOut), this));
    form->addRow(
        u"Output chapter separator:"_s, f.Text(Member(&IndexStyle::ChapterSeparatorOut), this));

    auto *switches = new QVBoxLayout;
    switches->addWidget(
        f.Check(u"Right &align page references"_s, Member(&IndexStyle::RightAlignPageRefs), this));
    // Kept so Update can enable or disable it.
    m_ignoreDuplicates = f.Check(
        u"&Ignore duplicate page references"_s, Member(&IndexStyle::IgnoreDuplicatePageRefs), this);
    switches->addWidget(m_ignoreDuplicates);
    switches->addWidget(
        f.Check(u" Com&bine  1, 2, 3  =  1-3"_s, Member(&IndexStyle::CombinePages), this));
    switches->addWidget(f.Check(u"Combine vol&umes"_s, Member(&IndexStyle::CombineVolumes), this));
    switches->addWidget(
        f.Check(u"Combine cha&pters"_s, Member(&IndexStyle::CombineChapters), this));
    switches->addWidget(
        f.Check(u"Combine in runs &only"_s, Member(&IndexStyle::CombineInRunsOnly), this));
    // The priority fields are parented to the group box, which sits at the bottom of the switch
    // column.
    auto *priorities = new QGroupBox(u"Locator format priority"_s, this);
    auto *priorityForm = new QFormLayout(priorities);
    priorityForm->addRow(f.Check(
        u"Use &format priority"_s, Member(&IndexStyle::UseLocatorFormatPriority), priorities));
    // Each priority ranges from 0 to 3.
    priorityForm->addRow(
        u"Plain:"_s, f.Number(Member(&IndexStyle::PlainPriority), 0, 3, priorities));
    priorityForm->addRow(u"Bold:"_s, f.Number(Member(&IndexStyle::BoldPriority), 0, 3, priorities));
    priorityForm->addRow(
        u"Italic:"_s, f.Number(Member(&IndexStyle::ItalicPriority), 0, 3, priorities));
    priorityForm->addRow(
        u"Underline:"_s, f.Number(Member(&IndexStyle::UnderlinePriority), 0, 3, priorities));
    switches->addWidget(priorities);
    // The stretch keeps the switches and the group at the top of their column.
    switches->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(switches);
}

QLineEdit *LocatorsPage::InputSeparator(
    StyleFieldBinder::Access<QString> field, StyleFieldRules::InputSeparator which)
{
    // The binder's own Text field is used, with an extra editingFinished handler added to it.
    QLineEdit *edit = Fields().Text(field, this);
    // With a maximum length of 1, the field holds a single character.
    edit->setMaxLength(1);
    // The accessor and the kind of separator are captured by value, so each field checks and
    // writes its own member.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, field, which] {
        const StyleFieldRules::SeparatorCheck check
            = StyleFieldRules::CheckInputSeparator(field(Style()), which);
        // The checked value replaces whatever was typed. Refresh then shows the replacement in the
        // field.
        field(Style()) = check.value;
        Refresh();
        // The notice is shown only when the check produced one.
        if (check.notice.isEmpty())
            return;
        // The notice comes after the focus change that ended the edit has settled, so the
        // field can take the focus back.
        QTimer::singleShot(0, edit, [edit, notice = check.notice] {
            QMessageBox::information(edit, u"Notice"_s, notice);
            // Focus goes back to the field so the character can be corrected straight away.
            edit->setFocus();
        });
    });
    return edit;
}

void LocatorsPage::ApplyRules()
{
    // Runs after each field edit and before the fields reload.
    StyleFieldRules::ApplyLocatorRules(Style());
}

void LocatorsPage::Update()
{
    // While "Combine 1, 2, 3 = 1-3" is on, the duplicates switch is disabled.
    m_ignoreDuplicates->setEnabled(!Style().CombinePages);
}

} // namespace tav
