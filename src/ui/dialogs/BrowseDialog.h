#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

class QLineEdit;
class QPushButton;

namespace tav {

// "Browse Mode": a small window, on top of the others, in which the grid follows the entry
// being typed. The text is sought a moment after the typing rests, or at once with Enter,
// which also empties the box for the next entry.
class BrowseDialog : public QDialog
{
    Q_OBJECT

public:
    // How long typing rests before the text is sought.
    static constexpr int SeekDelayMs = 250;

    BrowseDialog(std::function<void(const QString &)> seek, QWidget *parent = nullptr);

    QLineEdit &EntryBox() const { return *m_entry; }
    QPushButton &CloseButton() const { return *m_close; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SeekNow();

    std::function<void(const QString &)> m_seek;
    QLineEdit *m_entry;
    QPushButton *m_close;
    QTimer m_timer;
};

} // namespace tav
