#pragma once

#include "ui/dialogs/options/OptionsPage.h"

class QComboBox;
class QDoubleSpinBox;

namespace tav {

class SampleView;

// "Fonts": the font, size, attributes, spacing, indent and turnover of the alphabet
// separator and each heading level, with a sample of all five; incremental or fixed
// indents; the way to the alternative fonts.
class FontsPage : public OptionsPage
{
    Q_OBJECT

public:
    FontsPage(IndexStyle &style, QWidget *parent = nullptr);

    const SampleView &Sample() const { return *m_sample; }

Q_SIGNALS:
    void AlternativeFontsRequested();

protected:
    void ApplyRules() override;
    void Update() override;

private:
    void ShowSample();

    QComboBox *m_level;
    // Null until the page is built: the fields made before them already ask for updates.
    QDoubleSpinBox *m_indent = nullptr;
    QDoubleSpinBox *m_turnover = nullptr;
    SampleView *m_sample;
    int m_levelShown = 1; // the LevelStyle entry the fields show
};

} // namespace tav
