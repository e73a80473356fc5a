/*
 * Shows the pages as a frameless list under a "<Cancel>" row, so list row r stands for page r - 1.
 * Ask runs the list modally, and Picked maps the current row back to a page, giving nothing for
 * row 0.
 */
#include "ui/dialogs/PagesListDialog.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace tav {

PagesListDialog::PagesListDialog(const QStringList &pages, int selected, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_list(new QListWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    m_list->addItem(QStringLiteral("<Cancel>"));
    m_list->addItems(pages);
    // selected + 1 skips the "<Cancel>" row. A selected of -1 lands on "<Cancel>" itself, so Enter
    // straight away cancels.
    m_list->setCurrentRow(selected + 1);
    // Enter in the list and a double-click both activate the item.
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    m_list->setFocus();
}

std::optional<int> PagesListDialog::Picked() const
{
    const int row = m_list->currentRow();
    // Row 0 is "<Cancel>" and -1 means there is no current row; both give nothing. Example: row 3
    // gives page 2.
    if (row < 1)
        return std::nullopt;
    return row - 1;
}

std::optional<int> PagesListDialog::Ask(QWidget *parent, const QStringList &pages, int selected)
{
    PagesListDialog dialog(pages, selected, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Picked();
}

} // namespace tav
