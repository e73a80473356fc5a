#pragma once

#include <QWidget>

namespace tav {

struct IndexStyle;

// The page of Page Setup drawn to scale: the paper (turned for landscape), its margins as
// grey bands and a grey line at each boundary between columns.
class PagePreview : public QWidget
{
public:
    explicit PagePreview(const IndexStyle &style, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const IndexStyle &m_style;
};

} // namespace tav
