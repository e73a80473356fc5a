#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tav {

// "Goto Locator": the page number, chapter and volume to look for, and whether the view
// changes first (stay, As Entered or Page Ordered), with the choice remembered on request.
class GotoLocatorDialog : public QDialog
{
    Q_OBJECT

public:
    enum class ViewChoice { Remain = 0, AsEntered = 1, PageOrdered = 2 };
    struct Request
    {
        QString page;
        QString chapter;
        QString volume;
        ViewChoice view = ViewChoice::Remain;
        bool remember = false;
    };

    // Opens with the remember box as given and, when it is on, the view choice preselected.
    GotoLocatorDialog(bool remember, ViewChoice view, QWidget *parent = nullptr);

    Request Chosen() const;
    QLineEdit &PageBox() const { return *m_page; }
    QRadioButton &ViewButton(ViewChoice choice) const
    {
        return *m_views[static_cast<size_t>(choice)];
    }
    QCheckBox &RememberBox() const { return *m_remember; }

    static std::optional<Request> Ask(QWidget *parent, bool remember, ViewChoice view);

private:
    QLineEdit *m_page;
    QLineEdit *m_chapter;
    QLineEdit *m_volume;
    std::array<QRadioButton *, 3> m_views {};
    QCheckBox *m_remember;
};

} // namespace tav
