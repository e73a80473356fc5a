/*
 * A scroll area that paints PreviewPicture's image and turns keys, clicks, wheel turns and scroll
 * bar moves into actions on the PreviewWindow that SetUp builds. Every window action goes through
 * Run, which blocks re-entry, reports a std::exception through Interaction, and then returns the
 * scroll bar to rest and repaints. Refreshes come from a single-shot timer: PreviewChanged marks
 * the sorted records stale and starts the timer, and Refresh brings the records up to date and
 * locates the stored headings. The scroll bar's value never means a pixel offset; ScrollbarChange
 * turns each move away from the resting value into a Scrolling action.
 */
#include "ui/preview/PreviewPane.h"

#include "generation/IndexGeneration.h"
#include "generation/IndexStyle.h"
#include "shell/ProgramSettings.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "ui/common/CaughtError.h"
#include "ui/preview/PreviewListener.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace tav {

namespace {

// Index of key among the keys that move or scroll the preview, -1 for any other key.
int PreviewKeyIndex(int key)
{
    // The order of these keys matches the Scrolls and Moves tables in KeyDown, which are indexed
    // by the result.
    static constexpr std::array<int, 6> Keys
        = { Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End };
    for (size_t i = 0; i < Keys.size(); ++i) {
        if (Keys[i] == key)
            return int(i);
    }
    return -1;
}

} // namespace

PreviewPane::PreviewPane(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // The bar stays visible because its moves are commands, even when there is nothing to scroll.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setMouseTracking(true);
    // Dragging the slider acts once, where it is let go.
    verticalScrollBar()->setTracking(false);
    m_picture.SetColors(GridColors::FromPalette(palette()));
    m_timer.setSingleShot(true);
    m_timer.setInterval(RefreshInterval);
    // Each StartTimer call restarts the interval, so a burst of changes leads to one Refresh.
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Refresh(); });
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
        [this](int value) { ScrollbarChange(value); });
    UpdatePreviewScrollbar();
}

PreviewPane::~PreviewPane() = default;

void PreviewPane::Initialize(PreviewListener &listener, Interaction &ui)
{
    m_listener = &listener;
    m_ui = &ui;
}

void PreviewPane::SetUp(
    IndexGeneration &generator, const IndexStyle &style, const ProgramSettings &settings)
{
    // Without records there is nothing to preview, so the pane detaches instead.
    if (!generator.Records()) {
        Detach();
        return;
    }
    m_generator = &generator;
    m_picture.SetLook(PreviewLook::From(settings, style));
    m_absolutePositioning = settings.AbsolutePositioning;
    m_useMouseWheel = settings.UseMouseWheel;
    // Every SetUp call replaces the previous window with a new one built on the same picture.
    m_window = std::make_unique<PreviewWindow>(
        generator, m_picture, PreviewEntryWalker::Rules::FromStyle(style));
    m_picture.Clear();
    UpdatePreviewScrollbar();
    viewport()->update();
}

void PreviewPane::Detach()
{
    m_timer.stop();
    if (m_window)
        m_window->Clear();
    m_window.reset();
    m_generator = nullptr;
    m_picture.Clear();
    UpdatePreviewScrollbar();
    viewport()->update();
}

void PreviewPane::SetAbsolutePositioning(bool on)
{
    m_absolutePositioning = on;
    UpdatePreviewScrollbar();
}

bool PreviewPane::Busy() const
{
    return m_listener && m_listener->Busy();
}

void PreviewPane::Report(const QString &routine)
{
    if (!m_ui)
        return;
    // Reads the exception currently being handled, so Report is only meaningful inside a catch
    // block.
    const CaughtError caught = CaughtError::From(std::current_exception());
    m_ui->Message(QStringLiteral("An error occured in Subroutine '%1'.\r\n%2: %3")
                      .arg(routine)
                      .arg(caught.Number)
                      .arg(caught.Description),
        QStringLiteral("Error"), Interaction::Icon::Critical);
}

void PreviewPane::Run(const QString &routine, const std::function<void(PreviewWindow &)> &action)
{
    // A nested call made while an action runs, for example from a scroll bar signal, is dropped.
    if (!m_window || m_running)
        return;
    m_running = true;
    try {
        action(*m_window);
    } catch (const std::exception &) {
        Report(routine);
    }
    m_running = false;
    // The bar returns to rest and the pane repaints even after a reported error.
    UpdatePreviewScrollbar();
    viewport()->update();
}

// ---------------------------------------------------------------- redisplay

void PreviewPane::SetHeadings(const QString &main, const QString &sub1, const QString &sub2,
    const QString &sub3, const QString &page)
{
    m_headings = { main, sub1, sub2, sub3, page };
}

void PreviewPane::StartTimer()
{
    m_timer.start();
}

void PreviewPane::StopTimer()
{
    m_timer.stop();
}

void PreviewPane::PreviewChanged()
{
    m_updateDynaset = true;
    StartTimer();
}

void PreviewPane::EnablePreview()
{
    m_disabled = false;
    // A refresh that was skipped while the preview was disabled is started again now.
    if (std::exchange(m_refreshMissed, false))
        StartTimer();
}

void PreviewPane::Refresh()
{
    if (!m_window)
        return;
    if (m_disabled) {
        m_refreshMissed = true;
        return;
    }
    // The listener refreshes the sorted records at most once for each PreviewChanged call.
    if (std::exchange(m_updateDynaset, false) && m_listener)
        m_listener->RefreshSortedRecords();
    // Method 0 locates the stored headings and centres their record.
    DisplayTopic(0);
}

void PreviewPane::Reset()
{
    Run(QStringLiteral("Reset"), [](PreviewWindow &window) { window.Clear(); });
}

void PreviewPane::DisplayTopic(int method, const QString &main, const QString &sub1,
    const QString &sub2, const QString &sub3, const QString &page)
{
    if (m_disabled)
        return;
    if (method & TypedHeadings)
        SetHeadings(main, sub1, sub2, sub3, page);
    Run(QStringLiteral("DisplayTopic"), [this, method](PreviewWindow &window) {
        // The headings are taken from the first shown line's record. RecToPage fields 1 to 5 give
        // main through page, and field 0 is not used.
        if ((method & FirstLineHeadings) && window.LineCount() > 0) {
            IndexData &records = window.Records();
            records.SetBookmark(window.LineEntry(1).Bookmark);
            const std::array<QString, 6> fields = records.RecToPage();
            m_headings = { fields[1], fields[2], fields[3], fields[4], fields[5] };
        }
        // Only RedrawOnly without Locate redraws in place; every other method locates the record
        // again.
        const bool locate = (method & Locate) || !(method & RedrawOnly);
        if (!locate) {
            window.Redraw();
            return;
        }
        const QString bookmark = LocatedBookmark();
        if (bookmark.isEmpty())
            window.Clear();
        else if (method & FirstLineHeadings)
            window.ShowFrom(bookmark);
        else
            window.CentreRecord(bookmark);
    });
}

QString PreviewPane::LocatedBookmark()
{
    IndexData &records = m_window->Records();
    const auto &[main, sub1, sub2, sub3, page] = m_headings;
    const QString atOrAfter = QStringLiteral(">=");
    // When the index sorts by page, the search includes the page field as well.
    const bool found = m_generator->SortByPage()
        ? records.FindBySortKeyWithPage(atOrAfter, page, main, sub1, sub2, sub3)
        : records.FindBySortKey(atOrAfter, main, sub1, sub2, sub3);
    // Headings after every record's stand for the last record.
    if (!found)
        records.MoveLast();
    return records.Bookmark();
}

// ---------------------------------------------------------------- moves and scrolls

void PreviewPane::Move(Movement movement)
{
    // Indexed by the Movement value, so the order must follow the enum's order. The routine name
    // goes into error reports.
    static const std::array<std::pair<const char *, void (PreviewWindow::*)()>, 6> Moves = { {
        { "MoveToNext", &PreviewWindow::MoveToNext },
        { "MoveToPrevious", &PreviewWindow::MoveToPrevious },
        { "MoveToNextPage", &PreviewWindow::MoveToNextPage },
        { "MoveToPreviousPage", &PreviewWindow::MoveToPreviousPage },
        { "MoveToFirst", &PreviewWindow::MoveToFirst },
        { "MoveToLast", &PreviewWindow::MoveToLast },
    } };
    const auto &[routine, move] = Moves[size_t(movement)];
    Run(QString::fromLatin1(routine), [move](PreviewWindow &window) { (window.*move)(); });
}

void PreviewPane::Scroll(Scrolling scrolling, int position)
{
    using Step = PreviewWindow::Step;
    Run(QStringLiteral("ScrollbarChange"), [scrolling, position](PreviewWindow &window) {
        switch (scrolling) {
        case Scrolling::None:
            break;
        case Scrolling::LineForward:
            window.ScrollForward(Step::Line);
            break;
        case Scrolling::PageForward:
            window.ScrollForward(Step::Page);
            break;
        case Scrolling::LineBack:
            window.ScrollBackward(Step::Line);
            break;
        case Scrolling::PageBack:
            window.ScrollBackward(Step::Page);
            break;
        case Scrolling::Top:
            window.ScrollToTop();
            break;
        case Scrolling::Bottom:
            window.ScrollToBottom();
            break;
        case Scrolling::Jump:
            window.ScrollToPosition(position);
            break;
        }
    });
}

bool PreviewPane::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers chord
        = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (chord == Qt::ControlModifier && key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Ctrl+0 to Ctrl+3 copy headings from the record above unless shortcuts are shown.
        const int digit = key - Qt::Key_0;
        if (digit <= 3 && !m_picture.Look().ShowShortcuts)
            return false;
        GotoPreviewShortcut(digit + 1);
        return true;
    }
    const int index = PreviewKeyIndex(key);
    // Moves and scrolls need both Ctrl and Alt held. Shift added turns a move into a scroll.
    if (index < 0 || !(chord & Qt::ControlModifier) || !(chord & Qt::AltModifier))
        return false;
    if (chord & Qt::ShiftModifier) {
        static constexpr std::array<Scrolling, 6> Scrolls
            = { Scrolling::LineForward, Scrolling::LineBack, Scrolling::PageForward,
                  Scrolling::PageBack, Scrolling::Top, Scrolling::Bottom };
        Scroll(Scrolls[size_t(index)]);
        return true;
    }
    static constexpr std::array<Movement, 6> Moves = { Movement::Next, Movement::Previous,
        Movement::NextPage, Movement::PreviousPage, Movement::First, Movement::Last };
    // Pending grid edits are stored before the move, so the records the preview walks are up to
    // date.
    if (m_listener)
        m_listener->CommitGrid();
    Move(Moves[size_t(index)]);
    return true;
}

bool PreviewPane::KeyUp(int key)
{
    // Releasing Ctrl or Alt after moves that changed the current entry sends the grid to that
    // record, once.
    if ((key != Qt::Key_Control && key != Qt::Key_Alt) || !NewCurrent())
        return false;
    ClearNewCurrent();
    if (m_listener && m_window->Current())
        m_listener->GotoRecord(m_window->Current()->Record);
    return true;
}

void PreviewPane::ClearNewCurrent()
{
    if (m_window)
        m_window->ClearNewCurrent();
}

// ---------------------------------------------------------------- jumps

void PreviewPane::GotoLine(int index, const QString &failure)
{
    // Line indexes are 1-based and are checked against the lines shown.
    if (!m_listener || index < 1 || index > LineCount())
        return;
    // A record missing from the grid's view only raises a notice.
    if (!m_listener->GotoRecord(m_window->LineEntry(index).Record) && m_ui)
        m_ui->Message(failure, QStringLiteral("Notice"), Interaction::Icon::Information);
}

void PreviewPane::GotoPreviewTopic(double y)
{
    if (m_window)
        GotoLine(
            m_window->LineAt(y), QStringLiteral("TAV Index cannot locate the selected entry."));
}

void PreviewPane::GotoPreviewShortcut(int n)
{
    if (n <= PreviewPicture::ShortcutCount)
        GotoLine(n, QStringLiteral("TAV Index could not locate the desired entry."));
}

// ---------------------------------------------------------------- queries

qint32 PreviewPane::CurRec() const
{
    // 0 when there is no window or no current entry.
    return m_window && m_window->Current() ? m_window->Current()->Record : 0;
}

QString PreviewPane::CurBookmark() const
{
    return m_window && m_window->Current() ? m_window->Current()->Bookmark : QString();
}

bool PreviewPane::CurIsTopXref() const
{
    return m_window && m_window->Current() && m_window->Current()->IsTopXref;
}

PreviewEntry PreviewPane::LineEntry(int index) const
{
    return m_window && index >= 1 && index <= LineCount() ? m_window->LineEntry(index)
                                                          : PreviewEntry();
}

std::pair<double, double> PreviewPane::LineExtent(int index) const
{
    if (!m_generator || index < 1 || index > LineCount())
        return { 0, 0 };
    return { m_generator->PrvTopY(index), m_generator->PrvBotY(index) };
}

// ---------------------------------------------------------------- scroll bar

void PreviewPane::UpdatePreviewScrollbar()
{
    PreviewScrollPositions::Bar bar;
    if (m_window) {
        // Absolute positioning places the bar by the window's start position among the records.
        // Otherwise only whether the window starts at the first or the last record matters.
        const bool proportional = m_absolutePositioning;
        bar = PreviewScrollPositions::Resting(proportional, m_window->Records().RecordCount(),
            proportional ? m_window->StartPosition() : 0,
            !proportional && m_window->StartsAtFirstRecord(),
            !proportional && m_window->StartsAtLastRecord());
    }
    // Blocks ScrollbarChange from reacting to the valueChanged signal that ApplyTo itself causes.
    m_settingUpBar = true;
    bar.ApplyTo(*verticalScrollBar());
    m_settingUpBar = false;
    m_restingValue = bar.Value;
}

void PreviewPane::ScrollbarChange(int value)
{
    if (m_settingUpBar)
        return;
    // While busy or running, a move of the bar is undone without scrolling.
    if (!m_window || Busy() || m_running) {
        UpdatePreviewScrollbar();
        return;
    }
    // ActionFor compares the new value with the resting value to choose the scroll.
    Scroll(PreviewScrollPositions::ActionFor(m_absolutePositioning, m_restingValue, value), value);
    // The bar goes back to rest, even when nothing moved.
    UpdatePreviewScrollbar();
}

void PreviewPane::scrollContentsBy(int, int)
{
    // The bar's value names a scroll, never a pixel offset: ScrollbarChange draws.
}

// ---------------------------------------------------------------- events

void PreviewPane::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.drawImage(0, 0, m_picture.Image());
}

void PreviewPane::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The picture is resized first so that Refill lays out lines for the new viewport.
    m_picture.Resize(viewport()->size(), logicalDpiY());
    if (m_window)
        Run(QStringLiteral("Resize"), [](PreviewWindow &window) { window.Refill(); });
}

void PreviewPane::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        GotoPreviewTopic(event->position().y());
}

void PreviewPane::mouseMoveEvent(QMouseEvent *event)
{
    if (!Busy())
        m_pointer = event->position().toPoint();
}

void PreviewPane::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_window || !m_listener || m_listener->ViewIsGrouped())
        return;
    const int line = m_window->LineAt(event->pos().y());
    if (line == 0)
        return;
    m_listener->CommitGrid();
    QMenu menu(this);
    QAction *group = menu.addAction(QStringLiteral("&Group"));
    // When m_menuRunner is set, it shows the menu in place of exec.
    QAction *chosen
        = m_menuRunner ? m_menuRunner(menu, event->globalPos()) : menu.exec(event->globalPos());
    if (chosen == group)
        m_listener->GroupByMain(m_window->MainHeading(line));
}

void PreviewPane::wheelEvent(QWheelEvent *event)
{
    if (!m_useMouseWheel)
        return;
    // Partial wheel deltas are held until they make a whole notch.
    const int notches = m_wheel.Take(event->angleDelta().y());
    if (notches == 0)
        return;
    QScrollBar *scrollBar = verticalScrollBar();
    // The wheel moves the bar's value, so the scroll is carried out through ScrollbarChange.
    scrollBar->setValue(WheelSteps::MovedValue(scrollBar->value(), scrollBar->minimum(),
        scrollBar->maximum(), notches, QApplication::wheelScrollLines()));
}

void PreviewPane::keyPressEvent(QKeyEvent *event)
{
    if (!KeyDown(event->key(), event->modifiers()))
        QAbstractScrollArea::keyPressEvent(event);
}

void PreviewPane::keyReleaseEvent(QKeyEvent *event)
{
    if (!KeyUp(event->key()))
        QAbstractScrollArea::keyReleaseEvent(event);
}

} // namespace tav
