/*
 * Builds the Page Numbering tab: three bound fields and a sample page that shows only the page
 * number. The number's place on that page follows NumberAlignment.
 */
#include "ui/dialogs/options/PageNumberingPage.h"

#include "generation/IndexStyle.h"
#include "generation/StyleChoiceTexts.h"
#include "ui/dialogs/options/SampleView.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSpinBox>

namespace tav {

using namespace Qt::Literals::StringLiterals;

namespace {

// The sample page's height in lines of its number font.
constexpr int SamplePageLines = 7;

} // namespace

PageNumberingPage::PageNumberingPage(IndexStyle &style, QWidget *parent)
    : OptionsPage(style, parent)
    , m_sample(new SampleView(this))
{
    StyleFieldBinder &f = Fields();
    auto *form = new QFormLayout;
    form->addRow(u"&Position:"_s,
        f.Choice(StyleChoiceTexts::NumberAlignments(), Member(&IndexStyle::NumberAlignment), this));
    // The starting page ranges from 0 to 99999.
    form->addRow(u"&Starting page:"_s, f.Number(Member(&IndexStyle::StartingPage), 0, 99999, this));
    form->addRow(u"St&yle:"_s,
        f.Choice(StyleChoiceTexts::NumberStyles(), Member(&IndexStyle::NumberStyle), this));
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_sample, 1);
}

void PageNumberingPage::Update()
{
    const IndexStyle &style = Style();
    // The sample uses a fixed font, whatever the style's fonts are.
    const QFont font(u"Arial"_s, 13);
    SampleLine number;
    number.runs.push_back(
        { style.NumberStyle == 1 ? u"i"_s : QString::number(style.StartingPage), font });
    // Positions 0 and 2 centre the number, 1 and 3 put it at the outside edge.
    number.alignment = style.NumberAlignment % 2 == 0 ? Qt::AlignHCenter : Qt::AlignRight;
    // Positions 2 and 3 put the number at the bottom. Six empty lines in the same font come first,
    // so the number lands on the seventh line of SamplePageLines. Otherwise the number is the
    // first and only line.
    const bool inFooter = style.NumberAlignment >= 2;
    std::vector<SampleLine> lines(
        inFooter ? SamplePageLines - 1 : 0, SampleLine { { { QString(), font } } });
    lines.push_back(number);
    m_sample->SetLines(std::move(lines));
}

} // namespace tav
