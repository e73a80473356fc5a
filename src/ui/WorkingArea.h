#pragma once

#include <QWidget>

class QLabel;
class QScrollBar;

namespace tav {

class SplitterBar;
struct ProgramSettings;

// The area between the toolbars and the status bar: the index preview above, the splitter
// bar, and the data-entry grid below, laid out by PaneLayout with the preview share of the
// settings. The preview and the grid are not part of this build yet: each place shows its
// name only.
class WorkingArea : public QWidget
{
    Q_OBJECT

public:
    WorkingArea(ProgramSettings &settings, QWidget *parent = nullptr);

    // The preview's line height follows the program font.
    void SetTextFont(const QFont &font);
    void SetIndexOpen(bool open);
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
    QLabel *m_grid;
    int m_lineHeight = 0;
};

} // namespace tav
