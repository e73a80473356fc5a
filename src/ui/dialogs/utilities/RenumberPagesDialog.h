#pragma once

#include "commands/utilities/PageRenumbering.h"
#include "ui/dialogs/utilities/UtilityDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tav {

// "Renumber Pages": the range of numbers to move, the step, what to act upon and whether
// to increment or decrement; the step's label follows the action.
class RenumberPagesDialog : public UtilityDialog
{
    Q_OBJECT

public:
    explicit RenumberPagesDialog(QWidget *parent = nullptr);

    PageRenumbering::Settings Values() const;

    QLineEdit *FromBox() const { return m_from; }
    QLineEdit *ToBox() const { return m_to; }
    QLineEdit *ByBox() const { return m_by; }
    QLabel *ByLabel() const { return m_byLabel; }
    QComboBox *ActUponBox() const { return m_actUpon; }
    QRadioButton *DecrementButton() const { return m_decrement; }

private:
    QLineEdit *m_from;
    QLineEdit *m_to;
    QLineEdit *m_by;
    QLabel *m_byLabel;
    QComboBox *m_actUpon;
    QRadioButton *m_increment;
    QRadioButton *m_decrement;
};

} // namespace tav
