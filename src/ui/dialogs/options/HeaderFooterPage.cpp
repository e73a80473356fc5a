/*
 * Builds the Header/Footer tab, where two choosers select which PageBand (header or footer) and
 * which caption (right-hand or left-hand pages) the fields edit. The accessors read both combo
 * indices each time they are called, so switching either one only needs a Refresh. Update draws a
 * one-line sample of the chosen caption with the band's font, alignment and border.
 */
#include "ui/dialogs/options/HeaderFooterPage.h"

#include "generation/IndexStyle.h"
#include "generation/StyleChoiceTexts.h"
#include "text/TAVFormat.h"
#include "ui/dialogs/options/SampleView.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace tav {

using namespace Qt::Literals::StringLiterals;

HeaderFooterPage::HeaderFooterPage(IndexStyle &style, QWidget *parent)
    : OptionsPage(style, parent)
    , m_band(new QComboBox(this))
    , m_side(new QComboBox(this))
    , m_sample(new SampleView(this))
{
    StyleFieldBinder &f = Fields();
    m_band->addItems({ u"Header"_s, u"Footer"_s });
    m_side->addItems({ u"Right-hand pages"_s, u"Left-hand pages"_s });
    // Every band field goes through Band, so it follows m_band's current choice.
    auto band = [this](IndexStyle &s) -> PageBand & { return Band(s); };
    auto *form = new QFormLayout;
    form->addRow(u"&Band:"_s, m_band);
    form->addRow(u"&Pages:"_s, m_side);
    form->addRow(u"&Caption:"_s,
        f.Text(
            [this, band](IndexStyle &s) -> QString & {
                // Index 0 is "Right-hand pages", matching the order of the items added to m_side.
                return m_side->currentIndex() == 0 ? band(s).RightCaption : band(s).LeftCaption;
            },
            this));
    form->addRow(u"&Font:"_s,
        f.FontChoice([band](IndexStyle &s) -> QString & { return band(s).FontName; }, this));
    form->addRow(u"&Size:"_s,
        f.Number([band](IndexStyle &s) -> int & { return band(s).FontSize; }, 1, 400, this));
    form->addRow(u"&Alignment:"_s,
        f.Choice(
            StyleChoiceTexts::BandAlignments(),
            [band](IndexStyle &s) -> int & { return band(s).Alignment; }, this));
    form->addRow(u"B&order:"_s,
        f.Choice(
            StyleChoiceTexts::BandBorders(),
            [band](IndexStyle &s) -> int & { return band(s).Border; }, this));
    form->addRow(u"&Introductory note:"_s, f.Text(Member(&IndexStyle::IntroNote), this));

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_sample, 1);
    // Refresh reloads every field from the newly chosen band or side and redraws the sample.
    connect(m_band, &QComboBox::activated, this, &HeaderFooterPage::Refresh);
    connect(m_side, &QComboBox::activated, this, &HeaderFooterPage::Refresh);
}

PageBand &HeaderFooterPage::Band(IndexStyle &style) const
{
    // Index 0 is "Header", matching the item order of m_band.
    return m_band->currentIndex() == 0 ? style.Header : style.Footer;
}

void HeaderFooterPage::Update()
{
    const PageBand &band = Band(Style());
    const bool rightPage = m_side->currentIndex() == 0;
    QFont font(band.FontName);
    // The sample is never drawn below 6 points: a band size of 1 is still shown at 6.
    font.setPointSize(qMax(6, band.FontSize));
    SampleLine line;
    // Formatting codes are removed from the caption, so the sample shows plain text.
    line.runs.push_back(
        { TAVFormat::RemoveAllCodes(rightPage ? band.RightCaption : band.LeftCaption), font });
    // A centred band stays centred. Otherwise the caption goes to the outer edge: right on
    // right-hand pages, left on left-hand pages.
    line.alignment = band.Alignment == BandCentered ? Qt::AlignHCenter
        : rightPage                                 ? Qt::AlignRight
                                                    : Qt::AlignLeft;
    // The rule's thickness is 2 for a thick border, 1 for a thin one and 0 for any other border
    // value.
    line.rule = band.Border == BorderThick ? 2 : band.Border == BorderThin ? 1 : 0;
    m_sample->SetLines({ line });
}

} // namespace tav
