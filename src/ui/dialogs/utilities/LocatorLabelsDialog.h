#pragma once

#include "commands/utilities/LocatorLabels.h"
#include "ui/dialogs/utilities/UtilityDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tav {

// "Volume/Chapter Labels": add or remove, volume or chapter, and the label, which can be
// typed only while adding. While the labels are written the options give way to a notice.
class LocatorLabelsDialog : public UtilityDialog
{
    Q_OBJECT

public:
    explicit LocatorLabelsDialog(QWidget *parent = nullptr);

    LocatorLabels::Action Action() const;
    LocatorLabels::Part Part() const;
    QString Label() const;
    // The options are replaced by the notice of what is being done; OK is hidden.
    void ShowWorking();

    QRadioButton *RemoveButton() const { return m_remove; }
    QRadioButton *ChapterButton() const { return m_chapter; }
    QLineEdit *LabelBox() const { return m_label; }
    QLabel *Notice() const { return m_notice; }

private:
    QGroupBox *m_action;
    QRadioButton *m_add;
    QRadioButton *m_remove;
    QGroupBox *m_actUpon;
    QRadioButton *m_volume;
    QRadioButton *m_chapter;
    QWidget *m_labelRow;
    QLineEdit *m_label;
    QLabel *m_notice;
};

} // namespace tav
