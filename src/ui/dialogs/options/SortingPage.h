#pragma once

#include "ui/dialogs/options/OptionsPage.h"

class QComboBox;
class QCheckBox;

namespace tav {

// "Sorting": the sort method, what is sorted as numbers or ignored, the headings ordered by
// page, the character sets and the reading of two-digit years.
class SortingPage : public OptionsPage
{
    Q_OBJECT

public:
    SortingPage(IndexStyle &style, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;
    void Update() override;

private:
    QCheckBox *m_combineLocators;
    QComboBox *m_byPageLevel;
};

} // namespace tav
