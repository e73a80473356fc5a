#include "ui/window/WorkingArea.h"

#include "shell/ProgramSettings.h"
#include "ui/preview/PreviewPane.h"
#include "ui/window/PaneLayout.h"
#include "ui/window/SplitterBar.h"
#include "ui/window/StartPage.h"

#include <QFontMetrics>
#include <QStyle>

namespace tav {

WorkingArea::WorkingArea(ProgramSettings &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_preview(new PreviewPane(this))
    , m_splitter(new SplitterBar(this))
    , m_startPage(new StartPage(this))
{
    connect(m_splitter, &SplitterBar::Dragged, this, [this](int y) {
        m_settings.PreviewSize = PaneLayout::ShareAt(y, height());
        LayOut();
    });
    SetTextFont(font());
    SetIndexOpen(false);
}

void WorkingArea::SetTextFont(const QFont &textFont)
{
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
    m_preview->setGeometry(layout.preview.united(layout.previewScrollBar));
    m_splitter->setGeometry(layout.splitter);
    m_gridGeometry = layout.grid;
    // The start page has the whole area until an index is open.
    m_startPage->setGeometry(rect());
    m_startPage->raise();
    if (m_grid)
        m_grid->setGeometry(layout.grid);
}

void WorkingArea::SetGrid(QWidget *grid)
{
    m_grid = grid;
    m_startPage->setVisible(grid == nullptr);
    if (grid) {
        grid->setParent(this);
        grid->show();
    }
    LayOut();
}

QRect WorkingArea::GridGeometry() const
{
    return m_gridGeometry;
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
