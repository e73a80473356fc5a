#pragma once

#include <QTimer>
#include <QWidget>

#include <array>

class QScrollBar;
class QToolButton;

namespace tav {

// The strip under a grid's rows: four buttons that take the grid to its first record, one
// record back, one record on and to its last record, and the horizontal scroll bar beside
// them. Holding the one-record buttons repeats their move every RepeatInterval.
class GridNavigationStrip : public QWidget
{
    Q_OBJECT

public:
    enum class Button { First, Previous, Next, Last };
    static constexpr int RepeatInterval = 100; // ms
    // The scroll bar is left out when it would be narrower than this.
    static constexpr int MinimumBarWidth = 30;

    explicit GridNavigationStrip(QWidget *parent);

    QScrollBar &HorizontalBar() const { return *m_bar; }
    QToolButton &ButtonWidget(Button button) const { return *m_buttons[size_t(button)]; }
    bool Repeating() const { return m_repeat.isActive(); }

    // Lays the strip out below the rows, buttonWidth wide each button; the scroll bar starts
    // 20 pixels after the four buttons.
    void PlaceBelow(const QRect &rows, int buttonWidth);

Q_SIGNALS:
    // A button asks for its move: when pressed and, while held, at every repeat.
    void Pressed(Button button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void LayOut();
    void Press(Button button);

    std::array<QToolButton *, 4> m_buttons {};
    QScrollBar *m_bar;
    QTimer m_repeat;
    Button m_held = Button::First;
    int m_buttonWidth = 16;
};

} // namespace tav
