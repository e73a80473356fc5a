#pragma once

#include "commands/utilities/Repagination.h"
#include "ui/dialogs/utilities/UtilityDialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tav {

// "Repaginate": the starting page, the whole index or one section (chapter), and whether
// the document is printed on one side only.
class RepaginateDialog : public UtilityDialog
{
    Q_OBJECT

public:
    explicit RepaginateDialog(QWidget *parent = nullptr);

    Repagination::Settings Values() const;

    QLineEdit *StartingPageBox() const { return m_startingPage; }
    QRadioButton *WholeIndexButton() const { return m_wholeIndex; }
    QLineEdit *SectionBox() const { return m_section; }
    QCheckBox *OneSidedBox() const { return m_oneSided; }

private:
    QLineEdit *m_startingPage;
    QRadioButton *m_wholeIndex;
    QRadioButton *m_oneSection;
    QLineEdit *m_section;
    QCheckBox *m_oneSided;
};

} // namespace tav
