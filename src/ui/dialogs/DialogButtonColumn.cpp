#include "ui/dialogs/DialogButtonColumn.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

namespace {

constexpr int Margin = 9;
constexpr int ButtonWidth = 70;
constexpr int ButtonHeight = 23;
constexpr int CancelGap = 3;
constexpr int FurtherGap = 6;

} // namespace

DialogButtonColumn::DialogButtonColumn(QDialog &dialog, QLayout *controls)
    : m_dialog(dialog)
    , m_buttons(new QVBoxLayout)
{
    m_buttons->setSpacing(0);
    m_ok = AddSized(QStringLiteral("OK"), 0);
    m_ok->setDefault(true);
    m_cancel = AddSized(QStringLiteral("Cancel"), CancelGap);
    QObject::connect(m_cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    // The buttons stay packed at the top however tall the controls are.
    auto *column = new QVBoxLayout;
    column->addLayout(m_buttons);
    column->addStretch(1);
    auto *layout = new QHBoxLayout(&dialog);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(2 * Margin);
    layout->addLayout(controls, 1);
    layout->addLayout(column);
}

QPushButton *DialogButtonColumn::AddButton(const QString &caption)
{
    return AddSized(caption, FurtherGap);
}

QPushButton *DialogButtonColumn::AddSized(const QString &caption, int spaceAbove)
{
    auto *button = new QPushButton(caption, &m_dialog);
    button->setFixedSize(ButtonWidth, ButtonHeight);
    // Enter in a text box means OK, never another button that last had the focus.
    button->setAutoDefault(false);
    if (spaceAbove > 0)
        m_buttons->addSpacing(spaceAbove);
    m_buttons->addWidget(button);
    return button;
}

} // namespace tav
