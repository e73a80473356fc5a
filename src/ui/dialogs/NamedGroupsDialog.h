#pragma once

#include "shell/NamedGroups.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace tav {

// "Named Groups": the nine groups of the open index, each a name, a pattern and the fields
// the pattern is looked for in, edited side by side.
class NamedGroupsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NamedGroupsDialog(const NamedGroups::Definitions &groups, QWidget *parent = nullptr);

    NamedGroups::Definitions Groups() const;
    // slot counts from 0; field 0 is Main, 1 to 3 the subheadings, 4 Page.
    QLineEdit &NameBox(int slot) const { return *m_rows[size_t(slot)].name; }
    QLineEdit &PatternBox(int slot) const { return *m_rows[size_t(slot)].pattern; }
    QCheckBox &FieldBox(int slot, int field) const
    {
        return *m_rows[size_t(slot)].fields[size_t(field)];
    }

    // The groups as edited after OK; nothing after Cancel.
    static std::optional<NamedGroups::Definitions> Ask(
        QWidget *parent, const NamedGroups::Definitions &groups);

private:
    static constexpr int FieldCount = NamedGroups::FieldCount;
    struct Row
    {
        QLineEdit *name = nullptr;
        QLineEdit *pattern = nullptr;
        std::array<QCheckBox *, FieldCount> fields {};
    };
    std::array<Row, IndexStyle::GroupCount> m_rows;
};

} // namespace tav
