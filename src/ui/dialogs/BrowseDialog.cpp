/*
 * Lays out a label, an entry box and a Close button, and passes the typed text to the seek
 * callback. Each edit restarts a single-shot timer, so the callback runs SeekDelayMs after the
 * last keystroke with the text as it stands then. The event filter on the box catches Enter, stops
 * the timer, empties the box and seeks at once. The window is placed on the primary screen each
 * time it is shown.
 */
#include "ui/dialogs/BrowseDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

BrowseDialog::BrowseDialog(std::function<void(const QString &)> seek, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , m_seek(std::move(seek))
    , m_entry(new QLineEdit(this))
    , m_close(new QPushButton(u"Close"_s, this))
{
    setWindowTitle(u"Browse Mode"_s);
    auto *label = new QLabel(u"Entry to seek:"_s, this);
    label->setBuddy(m_entry);
    // Wide enough for about thirty digits in the box's font.
    m_entry->setMinimumWidth(m_entry->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 30);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_entry, 1);
    layout->addWidget(m_close);
    // Enter seeks; it must not press a default button and close the window.
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    m_entry->installEventFilter(this);
    m_timer.setSingleShot(true);
    m_timer.setInterval(SeekDelayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_seek(m_entry->text()); });
    // textEdited fires only for the user's typing, so the clear() in SeekNow does not restart the
    // timer.
    connect(m_entry, &QLineEdit::textEdited, this, [this] { m_timer.start(); });
}

void BrowseDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Out of the way of the grid: a quarter of the free height down, three quarters of the
    // free width across.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        // For a free area of 1920 by 1040 and a window of 400 by 80: x = 1520 * 3 / 4 = 1140 and y
        // = 960 / 4 = 240, both offset by the area's top-left corner.
        move(free.left() + (free.width() - width()) * 3 / 4,
            free.top() + (free.height() - height()) / 4);
    }
    m_entry->setFocus();
}

bool BrowseDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_entry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SeekNow();
            // Returning true consumes the key, so the dialog never sees Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BrowseDialog::SeekNow()
{
    // Stopped first, so that a pending timeout cannot seek again with the emptied box.
    m_timer.stop();
    const QString text = m_entry->text();
    m_entry->clear();
    m_seek(text);
}

} // namespace tav
