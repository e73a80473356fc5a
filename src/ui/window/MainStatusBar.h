#pragma once

#include "ui/common/BusyDisplay.h"
#include "ui/window/StatusTexts.h"

#include <QWidget>

#include <array>

class QLabel;
class QProgressBar;

namespace tav {

class StatusBox;

// The line along the bottom of the main window: the status line at its left ("Press F1 for
// help", or what a long operation is doing, with its gauge and the Esc hint), and at its
// right the sort method, view mode, record count and filter boxes, laid out from the right
// edge leftwards.
class MainStatusBar : public QWidget, public BusyDisplay
{
    Q_OBJECT

public:
    enum class Box { SortMethod = 0, ViewMode = 1, RecordCount = 2, Filter = 3 };
    static QString IdleText(); // "Press F1 for help"
    static QString CancelHint(); // "Press 'Esc' to cancel."

    explicit MainStatusBar(QWidget *parent = nullptr);

    // The settings' font for every part; the bar is as high as its text plus 6 pixels.
    void SetTextFont(const QFont &font);
    void SetTexts(const StatusTexts &texts);

    void ShowBusy(const QString &text, qint64 maximum) override;
    void SetProgress(qint64 value) override;
    void ShowCancelHint() override;
    void EndBusy() override;

    QString StatusText() const;
    QString BoxText(Box box) const;
    QRect BoxGeometry(Box box) const;
    QRect StatusLineGeometry() const;
    bool GaugeShown() const;
    bool CancelHintShown() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void BoxClicked(Box box);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    StatusBox *BoxAt(Box box) const { return m_boxes[size_t(box)]; }
    void LayOut();

    QLabel *m_statusLine;
    QProgressBar *m_gauge;
    QLabel *m_cancelHint;
    std::array<StatusBox *, 4> m_boxes {};
    std::array<QString, 4> m_widestTexts;
    qint64 m_maximum = 0;
};

} // namespace tav
