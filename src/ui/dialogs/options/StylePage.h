#pragma once

#include "ui/dialogs/options/OptionsPage.h"

#include <QList>

class QComboBox;
class QSpinBox;

namespace tav {

class Interaction;
class UserStyles;

// "Style": the layout (a built-in style, "<User Defined>" or a saved user style) with its
// cross-reference variant, the alphabet separators, the subheading levels, and the prefix
// and suffix table of each heading level; saving and deleting user styles.
class StylePage : public OptionsPage
{
    Q_OBJECT

public:
    StylePage(
        IndexStyle &style, UserStyles &userStyles, Interaction &ui, QWidget *parent = nullptr);

protected:
    void Update() override;

private:
    void BuildTable();
    void ChooseStyle(int choice);
    void ChooseVariant(int variant);
    void SaveAs();
    void DeleteChosen();
    // Makes the saved style of that name the chosen entry, or "<User Defined>" when there is
    // none; the table stays as it is.
    void SelectSaved(const QString &name);
    void Changed();

    UserStyles &m_userStyles;
    Interaction &m_ui;
    QComboBox *m_styles;
    QComboBox *m_variants;
    QSpinBox *m_subheadingLevels;
    QComboBox *m_level;
    QList<QWidget *> m_table;
    int m_tableLevel = 1; // the LevelStyle entry the table shows, 1 (Main) to 4 (Sub3)
};

} // namespace tav
