#pragma once

#include <QPoint>
#include <QWidget>

namespace tav {

// The handle at the left end of a toolbar: dragging it moves the toolbar inside the toolbar
// area, and letting go hands the new place to the area's packing.
class ToolbarGrip : public QWidget
{
    Q_OBJECT

public:
    explicit ToolbarGrip(QWidget *toolbar);

    QSize sizeHint() const override;

Q_SIGNALS:
    void Dropped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *m_toolbar;
    QPoint m_grabOffset;
    bool m_dragging = false;
};

} // namespace tav
