/*
 * Edits a copy of the style: the field binder and the preview both hold references to m_style,
 * which is declared and so initialized before them. Show copies the style into every widget, and
 * while it does so m_showing keeps the spin boxes' value changes from counting as size edits.
 * Edits made through the binder only repaint the preview; width or height edits also pass through
 * PageFormats::SizeEdited. Choosing a format or an orientation changes the style directly and then
 * calls Show, so all widgets follow.
 */
#include "ui/dialogs/options/PageSetupDialog.h"

#include "generation/PageFormats.h"
#include "ui/dialogs/options/PagePreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tav {

using namespace Qt::Literals::StringLiterals;

PageSetupDialog::PageSetupDialog(const IndexStyle &style, QWidget *parent)
    : QDialog(parent)
    , m_style(style)
    , m_fields(m_style, [this] { FieldEdited(false); })
    , m_tabs(new QTabWidget(this))
    , m_preview(new PagePreview(m_style, this))
{
    setWindowTitle(u"Page Setup"_s);
    m_tabs->addTab(SizePage(), u"Page Size"_s);
    m_tabs->addTab(MarginsPage(), u"Margins"_s);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *top = new QHBoxLayout;
    top->addWidget(m_tabs);
    top->addWidget(m_preview, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs after both pages exist, because only then are all loaders registered and both radio
    // buttons created.
    Show();
}

QWidget *PageSetupDialog::SizePage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    QComboBox *formats
        = m_fields.Choice(PageFormats::Names(), Member(&IndexStyle::PageFormat), page);
    // Apply writes the format's values into the style, and Show reloads every widget so the width
    // and height boxes display them.
    connect(formats, &QComboBox::activated, this, [this](int format) {
        PageFormats::Apply(m_style, format);
        Show();
    });
    form->addRow(u"Predefined Page &Formats"_s, formats);
    QDoubleSpinBox *width = m_fields.Inches(Member(&IndexStyle::PageWidth), page);
    QDoubleSpinBox *height = m_fields.Inches(Member(&IndexStyle::PageHeight), page);
    // Connected after the binder's own connection, so the style holds the new size.
    for (QDoubleSpinBox *size : { width, height })
        connect(size, &QDoubleSpinBox::valueChanged, this, [this] {
            // Show sets m_showing around the reload, so sizes loaded from a chosen format are not
            // passed on as if typed.
            if (!m_showing)
                FieldEdited(true);
        });
    form->addRow(u"&Width:"_s, width);
    form->addRow(u"&Height:"_s, height);
    form->addRow(u"&Columns:"_s, m_fields.Number(Member(&IndexStyle::Columns), 1, 6, page));
    form->addRow(u"Col. &Spacing:"_s, m_fields.Inches(Member(&IndexStyle::ColumnSpacing), page));
    m_portrait = new QRadioButton(u"&Portrait"_s, page);
    m_landscape = new QRadioButton(u"&Landscape"_s, page);
    // Only Landscape is connected: the two buttons share a parent and are exclusive, so checking
    // Portrait also toggles Landscape off.
    connect(m_landscape, &QRadioButton::toggled, this, [this](bool landscape) {
        m_style.PageOrientation = landscape ? 1 : 0;
        Show();
    });
    form->addRow(m_portrait);
    form->addRow(m_landscape);
    return page;
}

QWidget *PageSetupDialog::MarginsPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    form->addRow(u"&Top Margin:"_s, m_fields.Inches(Member(&IndexStyle::TopMargin), page));
    form->addRow(u"&Bottom Margin:"_s, m_fields.Inches(Member(&IndexStyle::BottomMargin), page));
    form->addRow(u"&Left Margin:"_s, m_fields.Inches(Member(&IndexStyle::LeftMargin), page));
    form->addRow(u"&Right Margin:"_s, m_fields.Inches(Member(&IndexStyle::RightMargin), page));
    form->addRow(u"&Header (to edge):"_s, m_fields.Inches(Member(&IndexStyle::HeaderMargin), page));
    form->addRow(u"&Footer (to edge):"_s, m_fields.Inches(Member(&IndexStyle::FooterMargin), page));
    form->addRow(m_fields.Check(u"M&irror Margins"_s, Member(&IndexStyle::MirrorMargins), page));
    return page;
}

void PageSetupDialog::FieldEdited(bool sizeEdited)
{
    // Only a width or height edit passes the style to PageFormats::SizeEdited; other fields just
    // repaint.
    if (sizeEdited)
        PageFormats::SizeEdited(m_style);
    m_preview->update();
}

void PageSetupDialog::Show()
{
    m_showing = true;
    m_fields.Load();
    m_showing = false;
    // Without the blocker, setting the button would fire the toggled handler, which writes the
    // orientation and calls Show again.
    const QSignalBlocker blocker(m_landscape);
    (m_style.PageOrientation == 1 ? m_landscape : m_portrait)->setChecked(true);
    m_preview->update();
}

} // namespace tav
