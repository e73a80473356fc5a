/*
 * Shows boxes for page, chapter and volume, three radio buttons for the view and a remember box.
 * Chosen reads them back into a Request, and Ask returns it only after OK. A radio button's index
 * in m_views is its ViewChoice value, both when it is preselected and when it is read back.
 */
#include "ui/dialogs/GotoLocatorDialog.h"

#include "ui/dialogs/DialogButtonColumn.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

GotoLocatorDialog::GotoLocatorDialog(bool remember, ViewChoice view, QWidget *parent)
    : QDialog(parent)
    , m_page(new QLineEdit(this))
    , m_chapter(new QLineEdit(this))
    , m_volume(new QLineEdit(this))
    , m_remember(new QCheckBox(u"R&emember Options setting"_s, this))
{
    setWindowTitle(u"Goto Locator"_s);
    auto *form = new QFormLayout;
    const auto addBox = [this, form](const QString &caption, QLineEdit *box) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(box);
        form->addRow(label, box);
    };
    addBox(u"&Page number:"_s, m_page);
    addBox(u"&Chapter label:"_s, m_chapter);
    addBox(u"&Volume label:"_s, m_volume);
    auto *options = new QGroupBox(u"Options"_s, this);
    auto *optionLayout = new QVBoxLayout(options);
    const QStringList captions = { u"&Remain in current view"_s, u"Change to &As Entered view"_s,
        u"Change to &Page Ordered view"_s };
    for (size_t i = 0; i < m_views.size(); ++i) {
        // The buttons share the group box as parent, so Qt's auto-exclusivity keeps just one
        // checked.
        m_views[i] = new QRadioButton(captions[qsizetype(i)], options);
        optionLayout->addWidget(m_views[i]);
    }
    m_remember->setChecked(remember);
    // A stored choice out of range (a hand-edited settings file) counts as none.
    const size_t preset = remember ? static_cast<size_t>(view) : 0;
    m_views[preset < m_views.size() ? preset : 0]->setChecked(true);
    auto *controls = new QVBoxLayout;
    controls->addLayout(form);
    controls->addWidget(options);
    controls->addWidget(m_remember);
    DialogButtonColumn buttons(*this, controls);
    connect(buttons.Ok(), &QPushButton::clicked, this, &QDialog::accept);
    // Focus starts in the page box, the field filled most directly.
    m_page->setFocus();
}

GotoLocatorDialog::Request GotoLocatorDialog::Chosen() const
{
    // Remain is only the starting value; the loop replaces it with the index of the checked
    // button.
    Request request { m_page->text(), m_chapter->text(), m_volume->text(), ViewChoice::Remain,
        m_remember->isChecked() };
    for (size_t i = 0; i < m_views.size(); ++i) {
        if (m_views[i]->isChecked())
            request.view = static_cast<ViewChoice>(i);
    }
    return request;
}

std::optional<GotoLocatorDialog::Request> GotoLocatorDialog::Ask(
    QWidget *parent, bool remember, ViewChoice view)
{
    GotoLocatorDialog dialog(remember, view, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

} // namespace tav
