/*
 * Builds the Style options page: the style and variant lists, the separator switches, the
 * subheading levels and a prefix and suffix table for one heading level. The table's accessors
 * read m_tableLevel each time they run, so the same widgets show another level once the page
 * reloads after a change to m_tableLevel. Each command changes the style first and then calls
 * Changed, which refreshes the page and emits Edited. Update refills the lists from the style and
 * enables the table only for user-defined and saved styles.
 */
#include "ui/dialogs/options/StylePage.h"

#include "generation/BuiltInStyles.h"
#include "generation/IndexStyle.h"
#include "generation/ListTexts.h"
#include "generation/SavedStyleCommands.h"
#include "generation/StyleChoiceTexts.h"
#include "generation/StyleList.h"
#include "generation/StyleVariants.h"
#include "generation/UserStyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tav {

using namespace Qt::Literals::StringLiterals;

StylePage::StylePage(IndexStyle &style, UserStyles &userStyles, Interaction &ui, QWidget *parent)
    : OptionsPage(style, parent)
    , m_userStyles(userStyles)
    , m_ui(ui)
    , m_styles(new QComboBox(this))
    , m_variants(new QComboBox(this))
    , m_level(new QComboBox(this))
{
    StyleFieldBinder &f = Fields();
    auto *save = new QPushButton(u"Save &as..."_s, this);
    auto *remove = new QPushButton(u"&Delete"_s, this);
    auto *styleRow = new QHBoxLayout;
    styleRow->addWidget(m_styles, 1);
    styleRow->addWidget(save);
    styleRow->addWidget(remove);
    // Bound like the other fields, but kept as a member so Update can disable it for styles that
    // lock the level count.
    m_subheadingLevels = f.Number(Member(&IndexStyle::SubheadingLevels), 0, 3, this);

    auto *form = new QFormLayout;
    // The row holds buttons too; its label still leads the keyboard to the list.
    auto *styleLabel = new QLabel(u"Index &style:"_s, this);
    styleLabel->setBuddy(m_styles);
    form->addRow(styleLabel, styleRow);
    form->addRow(u"&Variant:"_s, m_variants);
    form->addRow(
        f.Check(u"Include alphabet &separators"_s, Member(&IndexStyle::IncludeSeparators), this));
    form->addRow(
        f.Check(u"Space &before separator"_s, Member(&IndexStyle::SpaceBeforeSeparator), this));
    form->addRow(u"Subheading &levels:"_s, m_subheadingLevels);
    m_level->addItems(StyleChoiceTexts::HeadingLevels());
    form->addRow(u"&Heading level:"_s, m_level);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // BuildTable appends to layout(), the vertical layout just set on this page, so it must come
    // after that layout exists and before the stretch.
    BuildTable();
    layout->addStretch();

    // The style, variant and level lists are not bound fields; Update fills them and these
    // handlers act on the user's choices.
    connect(m_styles, &QComboBox::activated, this, &StylePage::ChooseStyle);
    connect(m_variants, &QComboBox::activated, this, &StylePage::ChooseVariant);
    connect(save, &QPushButton::clicked, this, &StylePage::SaveAs);
    connect(remove, &QPushButton::clicked, this, &StylePage::DeleteChosen);
    connect(m_level, &QComboBox::activated, this, [this](int level) {
        // List position 0 shows level 1, so m_tableLevel stays from 1 to 4.
        m_tableLevel = level + 1;
        Refresh();
    });
}

void StylePage::BuildTable()
{
    StyleFieldBinder &f = Fields();
    auto *group = new QGroupBox(u"Prefixes and suffixes"_s, this);
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(u"Text"_s, group), 0, 1);
    grid->addWidget(new QLabel(u"Condition"_s, group), 0, 2);
    grid->addWidget(new QLabel(u"Locator precedes?"_s, group), 0, 3);
    // Captures this rather than a level, so each load or edit uses the level chosen at that
    // moment.
    auto level
        = [this](IndexStyle &style) -> LevelStyle & { return style.Levels[size_t(m_tableLevel)]; };
    // Each prefix row holds a text, a condition and a locator test; the three widgets are appended
    // to m_table and then placed from its last three entries.
    for (int slot = 0; slot < LevelStyle::PrefixSlots; ++slot) {
        const size_t k = size_t(slot);
        grid->addWidget(new QLabel(u"Prefix %1"_s.arg(slot + 1), group), slot + 1, 0);
        m_table << f.Text(
            [level, k](IndexStyle &s) -> QString & { return level(s).Prefix[k]; }, group);
        m_table << f.Choice(
            StyleChoiceTexts::PrefixConditions(),
            [level, k](IndexStyle &s) -> int & { return level(s).PrefixCond[k]; }, group);
        m_table << f.Choice(
            StyleChoiceTexts::LocatorTests(),
            [level, k](IndexStyle &s) -> int & { return level(s).PrefixLocator[k]; }, group);
        for (int column = 0; column < 3; ++column)
            grid->addWidget(m_table[m_table.size() - 3 + column], slot + 1, column + 1);
    }
    for (int slot = 0; slot < LevelStyle::SuffixSlots; ++slot) {
        const size_t k = size_t(slot);
        // Row 0 holds the headings, so suffix rows follow directly after the prefix rows.
        const int row = LevelStyle::PrefixSlots + slot + 1;
        grid->addWidget(new QLabel(u"Suffix %1"_s.arg(slot + 1), group), row, 0);
        // Suffix rows have no locator column, so only two widgets are appended each time.
        m_table << f.Text(
            [level, k](IndexStyle &s) -> QString & { return level(s).Suffix[k]; }, group);
        m_table << f.Choice(
            StyleChoiceTexts::SuffixConditions(),
            [level, k](IndexStyle &s) -> int & { return level(s).SuffixCond[k]; }, group);
        grid->addWidget(m_table[m_table.size() - 2], row, 1);
        grid->addWidget(m_table[m_table.size() - 1], row, 2);
    }
    // layout() returns the page's vertical layout set in the constructor.
    layout()->addWidget(group);
}

void StylePage::Update()
{
    const int choice = Style().StyleChoice;
    // The list is rebuilt on each update because saving or deleting can change the saved styles;
    // its positions must match StyleChoice numbering.
    m_styles->clear();
    m_styles->addItems(StyleList(&m_userStyles).Names());
    m_styles->setCurrentIndex(choice);
    m_variants->clear();
    // The variant names depend on the chosen style, so this list is refilled after the style list.
    m_variants->addItems(StyleVariants::Names(choice));
    m_variants->setCurrentIndex(Style().StyleVariant);
    m_level->setCurrentIndex(m_tableLevel - 1);
    // The subheading level count is disabled for built-in styles that fix it.
    m_subheadingLevels->setEnabled(!BuiltInStyles::LocksSubheadingLevels(choice));
    // The built-in layouts are fixed tables; "<User Defined>" and saved styles are the
    // user's own.
    for (QWidget *field : std::as_const(m_table))
        field->setEnabled(choice >= StyleUserDefined);
}

void StylePage::Changed()
{
    Refresh();
    Q_EMIT Edited();
}

void StylePage::ChooseStyle(int choice)
{
    // Choosing a style always starts from its first variant.
    StyleList(&m_userStyles).Choose(Style(), choice, 0);
    Changed();
}

void StylePage::ChooseVariant(int variant)
{
    BuiltInStyles::ApplyVariant(Style(), variant);
    Changed();
}

void StylePage::SaveAs()
{
    const QString name = QInputDialog::getText(
        this, u"Save Index Format As"_s, u"Please enter a name for the index format"_s);
    // The saved style is selected only when saving succeeds; Changed runs in every case so the
    // page reflects the stored list.
    if (SavedStyleCommands(m_userStyles, m_ui).SaveAs(name, Style()))
        SelectSaved(name);
    Changed();
}

void StylePage::DeleteChosen()
{
    // The list shows the chosen entry, so a deleted style was the chosen one; its table
    // stays as the user's own.
    if (SavedStyleCommands(m_userStyles, m_ui).Delete(m_styles->currentText()))
        SelectSaved(QString());
    Changed();
}

void StylePage::SelectSaved(const QString &name)
{
    // Example: a name at position 2 gives StyleFirstUserStyle + 2; a name not in the list, and so
    // the empty name after a delete, gives -1 and "<User Defined>".
    const int position = ListTexts::IndexOf(m_userStyles.Names(), name);
    Style().StyleChoice = position < 0 ? int(StyleUserDefined) : StyleFirstUserStyle + position;
    // The variant is reset because a saved style or "<User Defined>" offers different variants
    // from the one being left.
    Style().StyleVariant = 0;
}

} // namespace tav
