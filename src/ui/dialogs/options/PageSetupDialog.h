#pragma once

#include "generation/IndexStyle.h"
#include "ui/dialogs/options/StyleFieldBinder.h"

#include <QDialog>

class QRadioButton;
class QTabWidget;

namespace tav {

class PagePreview;

// "Page Setup": size, columns and orientation of the generated document's page and its
// margins, with a preview of the page. OK hands back the edited style; Cancel drops it.
class PageSetupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PageSetupDialog(const IndexStyle &style, QWidget *parent = nullptr);

    const IndexStyle &Edited() const { return m_style; }
    QTabWidget &Tabs() { return *m_tabs; }

private:
    QWidget *SizePage();
    QWidget *MarginsPage();
    void FieldEdited(bool sizeEdited);
    void Show();

    IndexStyle m_style;
    StyleFieldBinder m_fields;
    QTabWidget *m_tabs;
    PagePreview *m_preview;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
    bool m_showing = false; // the fields are being filled, not edited
};

} // namespace tav
