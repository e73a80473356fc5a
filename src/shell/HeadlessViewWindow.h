#pragma once

#include "shell/ViewWindow.h"

namespace tav {

// A view without a window, for the command-line tool and for opening an index before its
// window is told: it keeps the rows a grid would show and marks, and draws nothing.
class HeadlessViewWindow : public ViewWindow
{
public:
    void CommitGrid() override { }
    qint32 CurrentRecord() override { return m_current; }
    qint32 TopRecord() override { return m_top; }
    QList<qint32> SelectedRecords() override { return m_selected; }
    void SelectRecords(const QList<qint32> &records) override { m_selected = records; }
    void ShowRecords(qint32 top, qint32 current) override
    {
        m_top = top;
        m_current = current;
    }
    void BeginViewChange() override { }
    void EndViewChange() override { }
    void ViewModeShown(int) override { }
    void Beep() override { }

private:
    qint32 m_top = 0;
    qint32 m_current = 0;
    QList<qint32> m_selected;
};

} // namespace tav
