/*
 * Builds a strip of four tool buttons and a horizontal scroll bar under a grid's rows. Each press
 * emits Pressed, and Previous or Next also start a timer that re-emits the held button until any
 * button is released. PlaceBelow sets the strip's geometry and button width, and LayOut, also run
 * on every resize, lays the buttons out left to right with the bar after a gap.
 */
#include "ui/grid/GridNavigationStrip.h"

#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace tav {

GridNavigationStrip::GridNavigationStrip(QWidget *parent)
    : QWidget(parent)
    , m_bar(new QScrollBar(Qt::Horizontal, this))
{
    // NoFocus keeps a click from taking the keyboard focus. Every button's release stops the
    // timer.
    const auto make = [this](Button button, const QString &tip) {
        auto *widget = new QToolButton(this);
        widget->setToolTip(tip);
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setAutoRaise(false);
        connect(widget, &QToolButton::pressed, this, [this, button] { Press(button); });
        connect(widget, &QToolButton::released, &m_repeat, &QTimer::stop);
        m_buttons[size_t(button)] = widget;
        return widget;
    };
    make(Button::First, QStringLiteral("First record"))
        ->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    make(Button::Previous, QStringLiteral("Previous record"))->setArrowType(Qt::LeftArrow);
    make(Button::Next, QStringLiteral("Next record"))->setArrowType(Qt::RightArrow);
    make(Button::Last, QStringLiteral("Last record"))
        ->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_repeat.setInterval(RepeatInterval);
    // m_held is set only by Previous and Next, the only buttons that start the timer.
    connect(&m_repeat, &QTimer::timeout, this, [this] { Q_EMIT Pressed(m_held); });
}

void GridNavigationStrip::Press(Button button)
{
    Q_EMIT Pressed(button);
    // The first move is emitted at the press; repeats follow every RepeatInterval while held.
    if (button == Button::Previous || button == Button::Next) {
        m_held = button;
        m_repeat.start();
    }
}

void GridNavigationStrip::PlaceBelow(const QRect &rows, int buttonWidth)
{
    m_buttonWidth = buttonWidth;
    // QRect's bottom is inclusive, hence +1. The strip is one button width high, making square
    // buttons.
    setGeometry(rows.left(), rows.bottom() + 1, rows.width(), buttonWidth);
    LayOut();
}

void GridNavigationStrip::resizeEvent(QResizeEvent *)
{
    LayOut();
}

void GridNavigationStrip::LayOut()
{
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry(int(i) * m_buttonWidth, 0, m_buttonWidth, height());
    // Example: buttons 16 wide give 4·16+20 = 84. On a 100-pixel strip the bar would be 16 wide,
    // below 30, so it is hidden. A negative width is given to the geometry as 0.
    const int barLeft = int(m_buttons.size()) * m_buttonWidth + 20;
    const int barWidth = width() - barLeft;
    m_bar->setGeometry(barLeft, 0, std::max(barWidth, 0), height());
    m_bar->setVisible(barWidth >= MinimumBarWidth);
}

} // namespace tav
