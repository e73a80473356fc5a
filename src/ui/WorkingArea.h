#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QScrollBar;

namespace tav {

class SplitterBar;
struct ProgramSettings;

// The area between the toolbars and the status bar: the index preview above, the splitter
// bar, and the data-entry grid below, laid out by PaneLayout with the preview share of the
// settings. While no index is open the grid's place shows its name; the preview is not part
// of this build yet and always shows its name only.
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

    QRect PreviewGeometry() const;
    QRect GridGeometry() const;
    QRect SplitterGeometry() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ProgramSettings &m_settings;
    QLabel *m_preview;
    QScrollBar *m_previewScrollBar;
    SplitterBar *m_splitter;
    QLabel *m_gridPlace;
    QPointer<QWidget> m_grid;
    int m_lineHeight = 0;
};

} // namespace tav
