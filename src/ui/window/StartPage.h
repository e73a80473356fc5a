#pragma once

#include "shell/RecentFiles.h"

#include <QWidget>

class QListWidget;
class QPushButton;

namespace tav {

// What the window shows while no index is open: starting a new index, opening one, the
// recent indexes and the sample index, one click each.
class StartPage : public QWidget
{
    Q_OBJECT

public:
    explicit StartPage(QWidget *parent = nullptr);

    // The recent indexes, most recent first, each shown by its path.
    void SetRecentFiles(const QList<RecentFiles::MenuEntry> &entries);

    QPushButton &NewButton() const { return *m_new; }
    QPushButton &OpenButton() const { return *m_open; }
    QPushButton &SampleButton() const { return *m_sample; }
    QListWidget &RecentList() const { return *m_recent; }

Q_SIGNALS:
    void NewChosen();
    void OpenChosen();
    void SampleChosen();
    // slot counts the recent indexes from 1, as the File menu does.
    void RecentChosen(int slot);

private:
    QPushButton *m_new;
    QPushButton *m_open;
    QPushButton *m_sample;
    QListWidget *m_recent;
};

} // namespace tav
