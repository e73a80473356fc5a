#pragma once

#include <QDialog>

#include <optional>

class QButtonGroup;
class QCheckBox;

namespace tav {

// "Merge Orphan Subheadings": the level to merge and whether the records changed are then
// shown as a group.
class MergeOrphansDialog : public QDialog
{
    Q_OBJECT

public:
    struct Choice
    {
        int level = 1; // 1 Main <- Sub1, 2 Sub1 <- Sub2, 3 Sub2 <- Sub3
        bool groupModified = true;
    };

    explicit MergeOrphansDialog(QWidget *parent = nullptr);

    Choice Chosen() const;

    // The choice made with OK; nothing after Cancel.
    static std::optional<Choice> Ask(QWidget *parent);

private:
    QButtonGroup *m_levels;
    QCheckBox *m_group;
};

} // namespace tav
