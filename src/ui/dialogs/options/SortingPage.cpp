/*
 * Builds the Sorting options page from fields bound through the page's StyleFieldBinder: the
 * method, the value-sorting and ignoring switches, the by-page settings and character sets, and a
 * Dates group for reading two-digit years. All the binding is set up in the constructor.
 * ApplyRules and Update are the OptionsPage hooks: the first applies the locator rules to the
 * edited style, and the second enables the by-page controls from it.
 */
#include "ui/dialogs/options/SortingPage.h"

#include "generation/IndexStyle.h"
#include "generation/StyleChoiceTexts.h"
#include "generation/StyleFieldRules.h"
#include "shell/ResortDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace tav {

using namespace Qt::Literals::StringLiterals;

SortingPage::SortingPage(IndexStyle &style, QWidget *parent)
    : OptionsPage(style, parent)
{
    StyleFieldBinder &f = Fields();
    auto *sorting = new QFormLayout;
    // Choice connects its own activated handler first, and Qt runs handlers in connection order,
    // so the new method index is already in the style when ChooseMethod runs.
    QComboBox *method
        = f.Choice(StyleChoiceTexts::SortMethods(), Member(&IndexStyle::SortMethod), this);
    // A method brings its own lists of ignored, space, symbol and break characters, as the
    // Resort dialog's choice does.
    connect(method, &QComboBox::activated, this,
        [this](int chosen) { ResortDialog::ChooseMethod(Style(), chosen); });
    sorting->addRow(u"Sort &method:"_s, method);
    sorting->addRow(f.Check(u"Sort &Arabic numbers by value"_s, Member(&IndexStyle::Arabic), this));
    sorting->addRow(f.Check(u"Sort &Roman numerals by value"_s, Member(&IndexStyle::Roman), this));
    sorting->addRow(f.Check(u"Sort &dates chronologically"_s, Member(&IndexStyle::Dates), this));
    sorting->addRow(f.Check(u"&Name index"_s, Member(&IndexStyle::NameIndex), this));
    sorting->addRow(
        f.Check(u"&Ignore text in parentheses"_s, Member(&IndexStyle::IgnoreTextInParens), this));
    sorting->addRow(f.Check(u"Sort s&ymbols to top"_s, Member(&IndexStyle::SortFirstLetter), this));
    sorting->addRow(
        f.Check(u"Sort this heading by &page"_s, Member(&IndexStyle::SortByPage), this));
    // Kept as a member, like m_combineLocators, so that Update can enable it.
    m_byPageLevel
        = f.Choice(StyleChoiceTexts::HeadingLevels(), Member(&IndexStyle::SortByPageLevel), this);
    sorting->addRow(u"Heading &level sorted by page:"_s, m_byPageLevel);
    m_combineLocators = f.Check(u"&Combine locators"_s, Member(&IndexStyle::CombineLocators), this);
    sorting->addRow(m_combineLocators);
    sorting->addRow(u"I&gnored characters:"_s, f.Text(Member(&IndexStyle::IgnoredChars), this));
    sorting->addRow(u"&Space characters:"_s, f.Text(Member(&IndexStyle::SpaceChars), this));
    sorting->addRow(u"Sy&mbols:"_s, f.Text(Member(&IndexStyle::Symbols), this));

    auto *dates = new QGroupBox(u"Dates"_s, this);
    auto *dateForm = new QFormLayout(dates);
    dateForm->addRow(
        f.Check(u"Assume &current century"_s, Member(&IndexStyle::AssumeCurrentCentury), dates));
    // Two-digit year limits and centuries run from 0 to 99; the default year allows four digits.
    dateForm->addRow(
        u"Years greater than:"_s, f.Number(Member(&IndexStyle::GreaterThan), 0, 99, dates));
    dateForm->addRow(u"Century:"_s, f.Number(Member(&IndexStyle::UserCentury1), 0, 99, dates));
    dateForm->addRow(u"Years less than:"_s, f.Number(Member(&IndexStyle::LessThan), 0, 99, dates));
    dateForm->addRow(u"Century:"_s, f.Number(Member(&IndexStyle::UserCentury2), 0, 99, dates));
    dateForm->addRow(
        u"Default year:"_s, f.Number(Member(&IndexStyle::DefaultYear), 0, 9999, dates));

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sorting);
    // Aligned to the top so that the group does not stretch to the height of the sorting form.
    layout->addWidget(dates, 0, Qt::AlignTop);
}

void SortingPage::ApplyRules()
{
    StyleFieldRules::ApplyLocatorRules(Style());
}

void SortingPage::Update()
{
    // Both settings only matter while sorting by page; they are disabled otherwise, but their
    // values stay in the style.
    m_combineLocators->setEnabled(Style().SortByPage);
    m_byPageLevel->setEnabled(Style().SortByPage);
}

} // namespace tav
