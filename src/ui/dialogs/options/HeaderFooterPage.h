#pragma once

#include "ui/dialogs/options/OptionsPage.h"

class QComboBox;

namespace tav {

class SampleView;
struct PageBand;

// "Header/Footer": the captions of right-hand and left-hand pages, font, alignment and
// border of the page header and footer, with a sample; and the introductory note.
class HeaderFooterPage : public OptionsPage
{
    Q_OBJECT

public:
    HeaderFooterPage(IndexStyle &style, QWidget *parent = nullptr);

protected:
    void Update() override;

private:
    PageBand &Band(IndexStyle &style) const;

    QComboBox *m_band;
    QComboBox *m_side;
    SampleView *m_sample;
};

} // namespace tav
