#pragma once

#include <QDialog>

#include <functional>
#include <utility>

class QLayout;
class QPushButton;

namespace tav {

// A dialog of the record utilities: OK runs the utility with the fields as they stand and
// closes the dialog unless the utility refused them, so that the user can correct them.
class UtilityDialog : public QDialog
{
    Q_OBJECT

public:
    // run returns false to keep the dialog open.
    using Run = std::function<bool()>;

    UtilityDialog(const QString &title, QWidget *parent);

    void SetRun(Run run) { m_run = std::move(run); }
    QPushButton *OkButton() const { return m_ok; }

protected:
    // Lays the dialog out with controls at the left of the OK and Cancel column.
    void Finish(QLayout *controls);

private:
    void RunAndClose();

    Run m_run;
    QPushButton *m_ok = nullptr;
};

} // namespace tav
