#pragma once

#include "generation/StyleFieldRules.h"
#include "ui/dialogs/options/OptionsPage.h"

class QCheckBox;
class QLineEdit;

namespace tav {

// "Locators": the punctuation between heading and locators and between locators, how runs
// are formed and combined, the input and output separators of volumes and chapters, and the
// priorities of formatted locators.
class LocatorsPage : public OptionsPage
{
    Q_OBJECT

public:
    LocatorsPage(IndexStyle &style, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;
    void Update() override;

private:
    QLineEdit *InputSeparator(
        StyleFieldBinder::Access<QString> field, StyleFieldRules::InputSeparator which);

    QCheckBox *m_ignoreDuplicates;
};

} // namespace tav
