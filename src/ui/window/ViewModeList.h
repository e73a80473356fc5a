#pragma once

#include <QListWidget>

namespace tav {

// The small list the view-mode box of the status bar opens: "As Entered", "Grouped", "Page
// Ordered", "Sorted" and "Cancel", the first one selected. A click or Enter on a view closes
// it and asks for that view; "Cancel", Esc or a click elsewhere only closes it.
class ViewModeList : public QListWidget
{
    Q_OBJECT

public:
    explicit ViewModeList(QWidget *parent);

    // Opens with its bottom left corner at bottomLeft (screen coordinates).
    void Open(const QPoint &bottomLeft, int minimumWidth);

Q_SIGNALS:
    void ModeChosen(int mode);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Choose(const QListWidgetItem *item);
};

} // namespace tav
