#pragma once

#include "ui/common/WheelSteps.h"
#include "ui/preview/PreviewPicture.h"
#include "ui/preview/PreviewScrollPositions.h"
#include "ui/preview/PreviewWindow.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace tav {

class IndexGeneration;
class Interaction;
class PreviewListener;
struct IndexStyle;
struct ProgramSettings;

// The live preview of the finished index beside the grid: the lines of a window of the index
// around the current record, drawn as the generated file will show them, with the current
// entry highlighted. It refreshes 250 ms after the last change it was told of, moves and
// scrolls from the keyboard and its scroll bar, and turns a click or a shortcut digit into a
// move of the grid. The scroll bar stands at its right, within its geometry.
class PreviewPane : public QAbstractScrollArea
{
public:
    static constexpr int RefreshInterval = 250; // ms

    // Bits of DisplayTopic's method.
    enum DisplayMethod : int {
        TypedHeadings = 1, // take the headings given, which the grid is showing
        FirstLineHeadings = 2, // take the headings of line 1's record; fill the window from it
        Locate = 4,
        RedrawOnly = 16, // alone: draw the lines again and highlight the current one
    };

    enum class Movement { Next, Previous, NextPage, PreviousPage, First, Last };
    using Scrolling = PreviewScrollPositions::Action;
    using MenuRunner = std::function<QAction *(QMenu &menu, const QPoint &globalPosition)>;

    explicit PreviewPane(QWidget *parent = nullptr);
    ~PreviewPane() override;

    // Binds the pane to its owner and the user; both must outlive the pane's events.
    void Initialize(PreviewListener &listener, Interaction &ui);
    // Menus run through this instead of on screen, for instance in tests.
    void SetMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }

    // The open index: generator is its preview generator (set up for the preview), whose
    // records are the sorted records. Called again whenever the style or the settings change.
    void SetUp(
        IndexGeneration &generator, const IndexStyle &style, const ProgramSettings &settings);
    // The index is closing: the pane lets go of its generator and shows nothing.
    void Detach();
    bool IsOpen() const { return m_window != nullptr; }
    void SetAbsolutePositioning(bool on);

    // Redisplays the preview (see DisplayMethod); the position is the first record whose
    // sort key is at or after the headings'. Ignored while no index is open or drawing is
    // suspended.
    void DisplayTopic(int method, const QString &main = {}, const QString &sub1 = {},
        const QString &sub2 = {}, const QString &sub3 = {}, const QString &page = {});
    void DisablePreview() { m_disabled = true; }
    // A refresh due while drawing was suspended comes as soon as it is resumed.
    void EnablePreview();

    // The headings of the grid's row, which the next refresh centres on.
    void SetHeadings(const QString &main, const QString &sub1, const QString &sub2,
        const QString &sub3, const QString &page = {});
    // (Re)starts the refresh timer: many changes in a row draw once.
    void StartTimer();
    void StopTimer();
    bool TimerActive() const { return m_timer.isActive(); }
    // The records changed: they are read afresh at the next refresh, which is due now.
    void PreviewChanged();
    // Forgets the lines shown.
    void Reset();

    void Move(Movement movement);
    // Scrolls the window; position is the record a Jump goes to.
    void Scroll(Scrolling scrolling, int position = 0);
    // The preview's keys: Ctrl+Alt with an arrow, page or end key moves the current entry,
    // with Shift as well it scrolls, Ctrl with a digit is a shortcut. True when taken.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Letting go of Ctrl or Alt after moves takes the grid to the new current entry.
    bool KeyUp(int key);

    // The grid goes to the record of the line at y (nothing between or below lines), or of
    // line n (1 to 10, only while shown).
    void GotoPreviewTopic(double y);
    void GotoPreviewShortcut(int n);

    int LineCount() const { return m_window ? m_window->LineCount() : 0; }
    int CurIdx() const { return m_window ? m_window->CurIdx() : 0; }
    qint32 CurRec() const;
    QString CurBookmark() const;
    bool CurIsTopXref() const;
    bool NewCurrent() const { return m_window && m_window->NewCurrent(); }
    void ClearNewCurrent();
    // The record and vertical extent of line index, for hit tests and callers that point.
    PreviewEntry LineEntry(int index) const;
    std::pair<double, double> LineExtent(int index) const;
    const PreviewPicture &Picture() const { return m_picture; }
    QPoint PointerPosition() const { return m_pointer; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Runs an operation on the window and shows the result; a request that arrives while
    // another runs is dropped, and a failure is reported as one of routine.
    void Run(const QString &routine, const std::function<void(PreviewWindow &)> &action);
    void Report(const QString &routine);
    void Refresh();
    QString LocatedBookmark();
    void UpdatePreviewScrollbar();
    void ScrollbarChange(int value);
    void GotoLine(int index, const QString &failure);
    bool Busy() const;

    PreviewListener *m_listener = nullptr;
    Interaction *m_ui = nullptr;
    IndexGeneration *m_generator = nullptr;
    PreviewPicture m_picture;
    std::unique_ptr<PreviewWindow> m_window;
    MenuRunner m_menuRunner;
    QTimer m_timer;

    // Main, Sub1, Sub2, Sub3 and Page as the grid last gave them.
    std::array<QString, 5> m_headings;
    bool m_updateDynaset = false;
    bool m_disabled = false;
    bool m_refreshMissed = false;
    bool m_running = false;
    bool m_absolutePositioning = true;
    bool m_useMouseWheel = true;
    bool m_settingUpBar = false;
    int m_restingValue = 0;
    WheelSteps m_wheel;
    QPoint m_pointer;
};

} // namespace tav
