#pragma once

#include <QLabel>

namespace tav {

// One sunken box of the status bar; a click on it opens what changes its value.
class StatusBox : public QLabel
{
    Q_OBJECT

public:
    StatusBox(const QString &toolTip, QWidget *parent);

Q_SIGNALS:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace tav
