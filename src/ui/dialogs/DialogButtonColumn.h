#pragma once

#include <QString>

class QDialog;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace tav {

// The buttons of the program's dialogs, in a column at the top right: OK 9 pixels from the
// top and right edges, Cancel 3 pixels below it and any further button 6 pixels below the
// one above, each 70 by 23 pixels. The dialog's own controls stand at their left.
class DialogButtonColumn
{
public:
    // Lays dialog out with controls at the left. OK is the default button and does nothing
    // until the dialog connects it (so that it can check its fields first); Cancel rejects.
    DialogButtonColumn(QDialog &dialog, QLayout *controls);

    QPushButton *Ok() const { return m_ok; }
    QPushButton *Cancel() const { return m_cancel; }
    QPushButton *AddButton(const QString &caption);

private:
    QPushButton *AddSized(const QString &caption, int spaceAbove);

    QDialog &m_dialog;
    QVBoxLayout *m_buttons;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace tav
