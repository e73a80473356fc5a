#pragma once

#include "ui/dialogs/utilities/UtilityDialog.h"

class QComboBox;
class QLineEdit;

namespace tav {

// "Add Prefix" and "Add Suffix": the field (Main preselected; the name can be typed) and
// the text to put before or after it.
class AffixDialog : public UtilityDialog
{
    Q_OBJECT

public:
    AffixDialog(const QString &title, QWidget *parent = nullptr);

    QString Field() const;
    QString Text() const;

    QComboBox *FieldBox() const { return m_field; }
    QLineEdit *TextBox() const { return m_text; }

private:
    QComboBox *m_field;
    QLineEdit *m_text;
};

} // namespace tav
