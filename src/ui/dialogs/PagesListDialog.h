#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class QListWidget;

namespace tav {

// The list Find All Pages For Entry shows: a plain frameless list whose first item is
// "<Cancel>", followed by the entry's locators. Enter or a double-click picks an item, Esc
// closes the list.
class PagesListDialog : public QDialog
{
    Q_OBJECT

public:
    // selected: the item of pages selected when the list shows (from 0), -1 for "<Cancel>".
    PagesListDialog(const QStringList &pages, int selected, QWidget *parent = nullptr);

    QListWidget &List() const { return *m_list; }
    // The item of pages picked, from 0; nothing for "<Cancel>".
    std::optional<int> Picked() const;

    // The item picked; nothing for "<Cancel>" or Esc.
    static std::optional<int> Ask(QWidget *parent, const QStringList &pages, int selected);

private:
    QListWidget *m_list;
};

} // namespace tav
