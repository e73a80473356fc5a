/*
 * Shows one radio button per sort method from ResortDialog's names, in a button group whose ids
 * are the method numbers. SetMethod checks the index's method, and Ask returns the checked id
 * after OK.
 */
#include "ui/dialogs/QtResortDialog.h"

#include "shell/ResortDialog.h"
#include "ui/dialogs/DialogButtonColumn.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tav {

QtResortDialog::QtResortDialog(int sortMethod, QWidget *parent)
    : QDialog(parent)
    , m_methods(new QButtonGroup(this))
{
    setWindowTitle(ResortDialog::Title());
    auto *options = new QVBoxLayout;
    const QStringList names = ResortDialog::MethodNames();
    // A button's position is its method number.
    for (qsizetype method = 0; method < names.size(); ++method) {
        auto *option = new QRadioButton(names[method], this);
        // QButtonGroup is exclusive by default, so at most one method is checked at a time.
        m_methods->addButton(option, int(method));
        options->addWidget(option);
    }
    options->addStretch(1);
    DialogButtonColumn buttons(*this, options);
    connect(buttons.Ok(), &QPushButton::clicked, this, &QDialog::accept);
    SetMethod(sortMethod);
}

int QtResortDialog::Method() const
{
    // Gives -1 when no button is checked, for example after construction with a method number
    // outside the list.
    return m_methods->checkedId();
}

void QtResortDialog::SetMethod(int sortMethod)
{
    // button() returns null for an unknown number, and the buttons are then left as they were.
    if (QAbstractButton *option = m_methods->button(sortMethod))
        option->setChecked(true);
}

std::optional<int> QtResortDialog::Ask(QWidget *parent, int sortMethod)
{
    QtResortDialog dialog(sortMethod, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Method();
}

} // namespace tav
