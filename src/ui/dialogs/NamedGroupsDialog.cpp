/*
 * Lays the named groups out as a grid with one row per slot: a numbered label, name and pattern
 * boxes, and a check box for each field. Groups reads the rows back in slot order into new
 * definitions, using NamedGroups::SetFlags for the check boxes. Ask returns them only after OK.
 */
#include "ui/dialogs/NamedGroupsDialog.h"

#include "ui/dialogs/DialogButtonColumn.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

NamedGroupsDialog::NamedGroupsDialog(const NamedGroups::Definitions &groups, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(u"Named Groups"_s);
    auto *grid = new QGridLayout;
    const QStringList headers
        = { u"Name"_s, u"Pattern"_s, u"Main"_s, u"Sub1"_s, u"Sub2"_s, u"Sub3"_s, u"Page"_s };
    // Headers start at column 1, leaving column 0 for the row numbers, so header k labels grid
    // column k + 1.
    for (int column = 0; column < headers.size(); ++column)
        grid->addWidget(new QLabel(headers[column], this), 0, column + 1);
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int slot = 0; slot < IndexStyle::GroupCount; ++slot) {
        const NamedGroupStyle &group = groups[size_t(slot)];
        Row &row = m_rows[size_t(slot)];
        const int line = slot + 1;
        // "&3" gives the third row's number an access key, and its buddy sends Alt+3 to that row's
        // name box.
        auto *number = new QLabel(u"&"_s + QString::number(line), this);
        grid->addWidget(number, line, 0);
        row.name = new QLineEdit(group.Name, this);
        row.name->setMinimumWidth(charWidth * 16);
        number->setBuddy(row.name);
        grid->addWidget(row.name, line, 1);
        row.pattern = new QLineEdit(group.Pattern, this);
        row.pattern->setMinimumWidth(charWidth * 24);
        grid->addWidget(row.pattern, line, 2);
        const NamedGroups::FieldFlags flags = NamedGroups::FlagsOf(group);
        // The check box for field f goes in column f + 3 and takes headers[f + 2] in its
        // accessible name. For f = 0 on the first row it sits under Main and is named "Main 1".
        for (int field = 0; field < FieldCount; ++field) {
            auto *box = new QCheckBox(this);
            box->setChecked(flags[size_t(field)]);
            box->setAccessibleName(headers[field + 2] + u' ' + QString::number(line));
            row.fields[size_t(field)] = box;
            grid->addWidget(box, line, field + 3, Qt::AlignCenter);
        }
    }
    DialogButtonColumn buttons(*this, grid);
    connect(buttons.Ok(), &QPushButton::clicked, this, &QDialog::accept);
    m_rows[0].name->setFocus();
}

NamedGroups::Definitions NamedGroupsDialog::Groups() const
{
    NamedGroups::Definitions groups;
    for (size_t slot = 0; slot < groups.size(); ++slot) {
        // Each slot is built from the boxes alone, so only name, pattern and flags come from the
        // dialog; any other member keeps the value of a new definition.
        NamedGroupStyle &group = groups[slot];
        const Row &row = m_rows[slot];
        group.Name = row.name->text();
        group.Pattern = row.pattern->text();
        NamedGroups::FieldFlags flags {};
        for (size_t field = 0; field < flags.size(); ++field)
            flags[field] = row.fields[field]->isChecked();
        NamedGroups::SetFlags(group, flags);
    }
    return groups;
}

std::optional<NamedGroups::Definitions> NamedGroupsDialog::Ask(
    QWidget *parent, const NamedGroups::Definitions &groups)
{
    NamedGroupsDialog dialog(groups, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Groups();
}

} // namespace tav
