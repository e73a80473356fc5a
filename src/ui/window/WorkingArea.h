#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace tav {

class PreviewPane;
class SplitterBar;
struct ProgramSettings;

// The area between the toolbars and the status bar: the index preview above, the splitter
// bar, and the data-entry grid below, laid out by PaneLayout with the preview share of the
// settings. While no index is open the grid's place shows its name and the preview is empty.
class WorkingArea : public QWidget
{
    Q_OBJECT

public:
    WorkingArea(ProgramSettings &settings, QWidget *parent = nullptr);

    // The preview's line height follows the program font.
    void SetTextFont(const QFont &font);
    void SetIndexOpen(bool open);
    // The grid of the open index takes the grid's place; null gives the place back.
    void SetGrid(QWidget *grid);
    void LayOut();

    PreviewPane &Preview() { return *m_preview; }
    // The preview's lines, without the scroll bar at their right.
    QRect PreviewGeometry() const { return m_previewLines; }
    QRect GridGeometry() const;
    QRect SplitterGeometry() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ProgramSettings &m_settings;
    PreviewPane *m_preview;
    QRect m_previewLines;
    SplitterBar *m_splitter;
    QLabel *m_gridPlace;
    QPointer<QWidget> m_grid;
    int m_lineHeight = 0;
};

} // namespace tav
