#pragma once

#include "ui/dialogs/options/OptionsPage.h"

class QComboBox;
class QFormLayout;

namespace tav {

class SampleView;
struct XrefPart;
struct XrefStyle;

// "Cross-references": placement, wording and emphasis of See and See also references of
// main headings and of subheadings, the merging of orphan see-also references, and a sample
// index that shows the placements.
class CrossReferencesPage : public OptionsPage
{
    Q_OBJECT

public:
    CrossReferencesPage(IndexStyle &style, QWidget *parent = nullptr);

    const SampleView &Sample() const { return *m_sample; }

protected:
    void Update() override;

private:
    XrefStyle &Column(IndexStyle &style) const;
    void AddPartRows(QFormLayout *form, bool seeAlso);

    QComboBox *m_column;
    SampleView *m_sample;
};

} // namespace tav
