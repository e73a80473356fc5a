#pragma once

#include "shell/FilterSettings.h"

#include <QDialog>

#include <array>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tav {

class Interaction;

// The Filter dialog: how the records no criterion picks are treated, the six criteria with
// their dates and initials, and Clear. OK refuses settings that cannot be applied, with the
// reason, and stays open; what it accepts goes to ViewFilter.
class QtFilterDialog : public QDialog
{
    Q_OBJECT

public:
    QtFilterDialog(const FilterSettings &settings, Interaction &ui, QWidget *parent = nullptr);

    FilterSettings Settings() const;
    void SetSettings(const FilterSettings &settings);

    // The settings after OK; nothing after Cancel, Esc or closing the window.
    static std::optional<FilterSettings> Ask(
        QWidget *parent, const FilterSettings &settings, Interaction &ui);

private:
    enum Criterion { Marked, Deleted, Created, Edited, Creator, Editor, CriterionCount };

    // Each text box with the setting it shows.
    std::array<std::pair<QLineEdit *, QString FilterSettings::*>, 6> TextBoxes() const;
    // The check boxes read "Hide ..." or "Show ..." with the treatment chosen.
    void ShowCaptions();
    void Confirm();

    Interaction &m_ui;
    QComboBox *m_unfiltered;
    std::array<QCheckBox *, CriterionCount> m_checks {};
    QLineEdit *m_createdFrom;
    QLineEdit *m_createdTo;
    QLineEdit *m_editedFrom;
    QLineEdit *m_editedTo;
    QLineEdit *m_creatorInitials;
    QLineEdit *m_editorInitials;
};

} // namespace tav
