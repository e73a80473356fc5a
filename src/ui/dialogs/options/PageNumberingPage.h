#pragma once

#include "ui/dialogs/options/OptionsPage.h"

namespace tav {

class SampleView;

// "Page Numbering": where the page number goes, the first number and its style, with a
// sample page.
class PageNumberingPage : public OptionsPage
{
    Q_OBJECT

public:
    PageNumberingPage(IndexStyle &style, QWidget *parent = nullptr);

protected:
    void Update() override;

private:
    SampleView *m_sample;
};

} // namespace tav
