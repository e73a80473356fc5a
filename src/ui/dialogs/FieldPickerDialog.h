#pragma once

#include "commands/edit/FieldChoices.h"

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;

namespace tav {

class Interaction;

// "Select Field": the field a command works on, picked from the list its operation offers,
// and for Promote and Demote the text it joins or splits with.
class FieldPickerDialog : public QDialog
{
    Q_OBJECT

public:
    struct Choice
    {
        int field = 0; // 1 Main to 4 Sub3
        QString with; // the joiner or separator typed; empty when the operation takes none
    };

    // with prefills the text box of Promote and Demote.
    FieldPickerDialog(
        FieldChoices choices, const QString &with, Interaction &ui, QWidget *parent = nullptr);

    QComboBox *FieldBox() const { return m_field; }
    QLineEdit *WithBox() const { return m_with; }
    const Choice &Chosen() const { return m_choice; }

    // The choice made with OK; nothing after Cancel, Esc or closing the window.
    static std::optional<Choice> Ask(QWidget *parent, const QString &operation,
        int subheadingLevels, const QString &with, Interaction &ui);

private:
    // OK keeps the dialog open until the typed name is one of the list's.
    void AcceptIfListed();
    void Complete(const QString &typed);

    FieldChoices m_choices;
    Interaction &m_ui;
    QComboBox *m_field;
    QLineEdit *m_with;
    Choice m_choice;
};

} // namespace tav
