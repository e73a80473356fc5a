#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

namespace tav {

struct ProgramSettings;

// Tip of the Day: one tip at a time, the next with each Next Tip, and a box that stops the
// tips at start. The settings keep the last tip shown and the box's state.
class TipsDialog : public QDialog
{
    Q_OBJECT

public:
    TipsDialog(ProgramSettings &settings, QWidget *parent = nullptr);

    QString Tip() const;
    void ShowNextTip();
    QCheckBox &ShowAtStartBox() const { return *m_showAtStart; }

private:
    ProgramSettings &m_settings;
    QLabel *m_tip;
    QCheckBox *m_showAtStart;
};

} // namespace tav
