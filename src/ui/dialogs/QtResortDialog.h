#pragma once

#include <QDialog>

#include <optional>

class QButtonGroup;

namespace tav {

// The Resort Index dialog: one option button per sort method, the index's method chosen
// when it opens. The resort itself is ResortDialog's work once OK gives the method.
class QtResortDialog : public QDialog
{
    Q_OBJECT

public:
    QtResortDialog(int sortMethod, QWidget *parent = nullptr);

    int Method() const;
    void SetMethod(int sortMethod);

    // The method chosen with OK; nothing after Cancel, Esc or closing the window.
    static std::optional<int> Ask(QWidget *parent, int sortMethod);

private:
    QButtonGroup *m_methods;
};

} // namespace tav
