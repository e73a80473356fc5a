#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

namespace tav {

// A piece of a sample line in one font.
struct SampleRun
{
    QString text;
    QFont font;
};

// One line of a sample drawn by the options dialogs.
struct SampleLine
{
    std::vector<SampleRun> runs;
    double indent = 0; // inches from the left edge
    double spaceBefore = 0; // inches
    double spaceAfter = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    int rule = 0; // pixels of the line drawn under it; 0 for none
};

// Draws sample lines at their indents, one below the other, so that the dialogs show what
// the edited settings look like before they are confirmed.
class SampleView : public QWidget
{
public:
    explicit SampleView(QWidget *parent = nullptr);

    void SetLines(std::vector<SampleLine> lines);
    const std::vector<SampleLine> &Lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<SampleLine> m_lines;
};

} // namespace tav
