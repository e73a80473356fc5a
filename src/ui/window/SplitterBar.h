#pragma once

#include <QWidget>

namespace tav {

// The bar between the preview and the grid; dragging it reports where it is let go, in the
// coordinates of the working area.
class SplitterBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 5;

    explicit SplitterBar(QWidget *parent);

Q_SIGNALS:
    void Dragged(int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

} // namespace tav
