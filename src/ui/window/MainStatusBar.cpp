/*
 * Draws the main window's bottom bar from child widgets it places itself. Four clickable StatusBox
 * widgets run leftwards from the right edge. The space they leave holds the status line or, during
 * a counted operation, the progress gauge with the cancel hint beside it. ShowBusy, SetProgress,
 * ShowCancelHint and EndBusy carry a long operation from start to finish, and m_maximum links the
 * first two. Each change of font, size or busy state ends in LayOut, which recomputes every
 * geometry from the current height and font.
 */
#include "ui/window/MainStatusBar.h"

#include "ui/window/StatusBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>

#include <limits>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int BoxGap = 2;
constexpr int BoxInset = 3;
constexpr int TextPadding = 4;
constexpr int StatusLineLeft = 4;
constexpr int StatusLineGap = 8;

} // namespace

QString MainStatusBar::IdleText()
{
    return u"Press F1 for help"_s;
}

QString MainStatusBar::CancelHint()
{
    return u"Press 'Esc' to cancel."_s;
}

MainStatusBar::MainStatusBar(QWidget *parent)
    : QWidget(parent)
    , m_statusLine(new QLabel(IdleText(), this))
    , m_gauge(new QProgressBar(this))
    , m_cancelHint(new QLabel(CancelHint(), this))
    , m_widestTexts { StatusTexts::WidestSortMethod(), StatusTexts::WidestViewMode(),
        StatusTexts::WidestRecordCount(), StatusTexts::WidestFilter() }
{
    // Tips follow the Box enum order: box i gets tips[i] and reports static_cast<Box>(i) when
    // clicked.
    const std::array<QString, 4> tips { u"Current Sort Method (Click to change)"_s,
        u"Current View Mode (Click to change)"_s, u"Record Count (Click to Goto Record)"_s,
        u"Indicates the index is filtered (Click to change Filter)"_s };
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = new StatusBox(tips[i], this);
        connect(m_boxes[i], &StatusBox::Clicked, this,
            [this, i] { Q_EMIT BoxClicked(static_cast<Box>(i)); });
    }
    m_gauge->setTextVisible(true);
    m_gauge->setAlignment(Qt::AlignCenter);
    // The gauge and hint stay hidden until ShowBusy and ShowCancelHint call for them.
    m_gauge->hide();
    m_cancelHint->hide();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    SetTextFont(font());
}

void MainStatusBar::SetTextFont(const QFont &textFont)
{
    for (QWidget *part : std::initializer_list<QWidget *> { m_statusLine, m_gauge, m_cancelHint })
        part->setFont(textFont);
    for (StatusBox *box : m_boxes)
        box->setFont(textFont);
    // Boxes and gauge start BoxInset (3) pixels down and reach the bottom, so a 16-pixel font
    // height gives a 22-pixel bar and 19-pixel boxes.
    setFixedHeight(QFontMetrics(textFont).height() + 6);
    LayOut();
}

void MainStatusBar::SetTexts(const StatusTexts &texts)
{
    BoxAt(Box::SortMethod)->setText(texts.sortMethod);
    BoxAt(Box::ViewMode)->setText(texts.viewMode);
    BoxAt(Box::RecordCount)->setText(texts.recordCount);
    BoxAt(Box::Filter)->setText(texts.filter);
}

void MainStatusBar::ShowBusy(const QString &text, qint64 maximum)
{
    // A maximum of zero or less means an uncounted operation: the text goes to the status line and
    // the gauge stays hidden.
    if (maximum > 0) {
        // The gauge counts in int; a larger count is scaled in SetProgress.
        m_gauge->setRange(0, int(qMin<qint64>(maximum, std::numeric_limits<int>::max())));
        m_maximum = maximum;
        m_gauge->setValue(0);
        m_gauge->setFormat(text);
        m_gauge->show();
        m_statusLine->clear();
    } else {
        m_maximum = 0;
        m_gauge->hide();
        m_statusLine->setText(text);
    }
    LayOut();
    // repaint paints at once instead of waiting for the event loop, so the text shows even if the
    // caller starts work straight away.
    repaint();
}

void MainStatusBar::SetProgress(qint64 value)
{
    if (m_maximum <= 0)
        return;
    // Without a counted ShowBusy, m_maximum is 0 and progress is ignored. With a maximum of
    // 3,000,000,000 the gauge range is capped at 2,147,483,647, so a value of 1,500,000,000 sets
    // 1,073,741,823.
    const qint64 clamped = qBound<qint64>(0, value, m_maximum);
    m_gauge->setValue(int(clamped * m_gauge->maximum() / m_maximum));
}

void MainStatusBar::ShowCancelHint()
{
    if (m_cancelHint->isVisible())
        return;
    m_cancelHint->show();
    LayOut();
}

void MainStatusBar::EndBusy()
{
    m_gauge->hide();
    m_maximum = 0;
    m_cancelHint->hide();
    m_statusLine->setText(IdleText());
    LayOut();
}

QString MainStatusBar::StatusText() const
{
    return m_gauge->isVisible() ? m_gauge->format() : m_statusLine->text();
}

QString MainStatusBar::BoxText(Box box) const
{
    return BoxAt(box)->text();
}

QRect MainStatusBar::BoxGeometry(Box box) const
{
    return BoxAt(box)->geometry();
}

QRect MainStatusBar::StatusLineGeometry() const
{
    return m_statusLine->geometry();
}

bool MainStatusBar::GaugeShown() const
{
    return !m_gauge->isHidden();
}

bool MainStatusBar::CancelHintShown() const
{
    return !m_cancelHint->isHidden();
}

QSize MainStatusBar::sizeHint() const
{
    return { QWidget::sizeHint().width(), height() };
}

void MainStatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void MainStatusBar::LayOut()
{
    const QFontMetrics metrics(m_statusLine->font());
    // SortMethod sits at the right edge and each later box to its left. For a width of 800 and
    // four 100-pixel boxes, right ends at 392, lineRight is 386, and the line is 382 wide from
    // x=4.
    const int boxHeight = height() - BoxInset;
    int right = width();
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const int boxWidth = metrics.horizontalAdvance(m_widestTexts[i]) + TextPadding;
        right -= boxWidth;
        m_boxes[i]->setGeometry(right, BoxInset, boxWidth, boxHeight);
        right -= BoxGap;
    }
    // The status line, or the gauge with the hint at its right, fills what the boxes leave.
    const int lineRight = right + BoxGap - StatusLineGap;
    const int lineWidth = qMax(lineRight - StatusLineLeft, 0);
    m_statusLine->setGeometry(StatusLineLeft, 0, lineWidth, height());
    int gaugeWidth = lineWidth;
    if (!m_cancelHint->isHidden()) {
        // A 120-pixel hint in that 382-pixel line shrinks the gauge to 260 and puts the hint at
        // x=266, ending at 386.
        const int hintWidth = metrics.horizontalAdvance(CancelHint()) + TextPadding;
        gaugeWidth = qMax(lineWidth - hintWidth - BoxGap, 0);
        m_cancelHint->setGeometry(StatusLineLeft + gaugeWidth + BoxGap, 0, hintWidth, height());
    }
    m_gauge->setGeometry(StatusLineLeft, BoxInset, gaugeWidth, boxHeight);
}

} // namespace tav
