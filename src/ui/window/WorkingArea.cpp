/*
 * Builds the preview pane, the splitter bar and a labelled placeholder for the data-entry grid,
 * and places all three from one PaneLayout computation. The computation uses the widget size, the
 * splitter height, the style's scroll bar width, the text line height and the preview share kept
 * in settings. Dragging the splitter writes a new share into the settings before laying out again.
 * A grid handed in later gets the same rectangle as the placeholder, which is then hidden.
 */
#include "ui/window/WorkingArea.h"

#include "shell/ProgramSettings.h"
#include "ui/preview/PreviewPane.h"
#include "ui/window/PaneLayout.h"
#include "ui/window/SplitterBar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace tav {

namespace {

QLabel *MakePane(const QString &name, QWidget *parent)
{
    auto *pane = new QLabel(name, parent);
    pane->setAlignment(Qt::AlignCenter);
    pane->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    pane->setAutoFillBackground(true);
    pane->setBackgroundRole(QPalette::Base);
    pane->setForegroundRole(QPalette::PlaceholderText);
    return pane;
}

} // namespace

WorkingArea::WorkingArea(ProgramSettings &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_preview(new PreviewPane(this))
    , m_splitter(new SplitterBar(this))
    , m_gridPlace(MakePane(QStringLiteral("Data-entry grid"), this))
{
    // The share goes into the settings so that later layouts use it, not only this one.
    connect(m_splitter, &SplitterBar::Dragged, this, [this](int y) {
        m_settings.PreviewSize = PaneLayout::ShareAt(y, height());
        LayOut();
    });
    // This sets m_lineHeight, which PaneLayout::Compute needs, and performs the first layout.
    SetTextFont(font());
    SetIndexOpen(false);
}

void WorkingArea::SetTextFont(const QFont &textFont)
{
    m_gridPlace->setFont(textFont);
    m_lineHeight = QFontMetrics(textFont).lineSpacing();
    LayOut();
}

void WorkingArea::SetIndexOpen(bool open)
{
    // Like the grid, the splitter has nothing to divide while no index is open.
    m_splitter->setEnabled(open);
}

void WorkingArea::LayOut()
{
    const PaneLayout layout = PaneLayout::Compute(size(), SplitterBar::Height,
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), m_lineHeight,
        m_settings.PreviewSize);
    // The pane draws its own scroll bar at its right edge.
    m_previewLines = layout.preview;
    // The widget covers the lines and the scroll bar, while m_previewLines keeps the lines alone.
    m_preview->setGeometry(layout.preview.united(layout.previewScrollBar));
    m_splitter->setGeometry(layout.splitter);
    m_gridPlace->setGeometry(layout.grid);
    // m_grid is a QPointer, so a grid deleted elsewhere reads as null and is skipped.
    if (m_grid)
        m_grid->setGeometry(layout.grid);
}

void WorkingArea::SetGrid(QWidget *grid)
{
    m_grid = grid;
    // The placeholder shows only while there is no grid.
    m_gridPlace->setVisible(grid == nullptr);
    if (grid) {
        // In Qt, a widget given a new parent is hidden, so show() must follow setParent().
        grid->setParent(this);
        grid->show();
    }
    LayOut();
}

QRect WorkingArea::GridGeometry() const
{
    // The placeholder is laid out even while hidden, so its geometry is also the grid's.
    return m_gridPlace->geometry();
}

QRect WorkingArea::SplitterGeometry() const
{
    return m_splitter->geometry();
}

void WorkingArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

} // namespace tav
