/*
 * Builds the Index Options dialog around its own copy of the style, m_style, which every page
 * edits by reference. Each page is refreshed when it is added and again whenever its tab is turned
 * to, so it shows changes made on other tabs. The alternative fonts go through a separate dialog,
 * are written into m_style and are signalled at once. OK normalises the two input separators
 * before accepting.
 */
#include "ui/dialogs/options/IndexOptionsDialog.h"

#include "generation/StyleFieldRules.h"
#include "ui/dialogs/options/AlternativeFontsDialog.h"
#include "ui/dialogs/options/CrossReferencesPage.h"
#include "ui/dialogs/options/FontsPage.h"
#include "ui/dialogs/options/HeaderFooterPage.h"
#include "ui/dialogs/options/LocatorsPage.h"
#include "ui/dialogs/options/OutputFormatPage.h"
#include "ui/dialogs/options/PageNumberingPage.h"
#include "ui/dialogs/options/SortingPage.h"
#include "ui/dialogs/options/StylePage.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tav {

using namespace Qt::Literals::StringLiterals;

IndexOptionsDialog::IndexOptionsDialog(
    const IndexStyle &style, UserStyles &userStyles, Interaction &ui, QWidget *parent)
    : QDialog(parent)
    , m_style(style)
    , m_tabs(new QTabWidget(this))
{
    setWindowTitle(u"Index Options"_s);
    // The order of the AddPage calls is the tab order. Each caption is also the key that Page
    // searches for.
    AddPage(new SortingPage(m_style, this), u"Sorting"_s);
    AddPage(new StylePage(m_style, userStyles, ui, this), u"Style"_s);
    // Kept in a variable so its AlternativeFontsRequested signal can be connected below.
    auto *fonts = new FontsPage(m_style, this);
    AddPage(fonts, u"Fonts"_s);
    AddPage(new HeaderFooterPage(m_style, this), u"Header/Footer"_s);
    AddPage(new PageNumberingPage(m_style, this), u"Page Numbering"_s);
    AddPage(new LocatorsPage(m_style, this), u"Locators"_s);
    AddPage(new CrossReferencesPage(m_style, this), u"Cross-references"_s);
    AddPage(new OutputFormatPage(m_style, this), u"Output Format"_s);
    connect(fonts, &FontsPage::AlternativeFontsRequested, this,
        &IndexOptionsDialog::ChooseAlternativeFonts);
    // A page shows what the others changed (a variant places the cross-references, say)
    // when it is turned to.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // qobject_cast yields null for a widget that is not an OptionsPage, and for index -1 when
        // no tab is current; such tabs are skipped.
        if (auto *page = qobject_cast<OptionsPage *>(m_tabs->widget(index)))
            page->Refresh();
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &IndexOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void IndexOptionsDialog::AddPage(OptionsPage *page, const QString &caption)
{
    // The caption also becomes the page's object name.
    page->setObjectName(caption);
    m_tabs->addTab(page, caption);
    // The first Refresh loads every field from m_style and runs the page's Update.
    page->Refresh();
}

OptionsPage *IndexOptionsDialog::Page(const QString &caption) const
{
    // This is a linear search that returns the first tab whose text matches. It gives null when
    // there is no such tab or when that tab's widget is not an OptionsPage.
    for (int index = 0; index < m_tabs->count(); ++index) {
        if (m_tabs->tabText(index) == caption)
            return qobject_cast<OptionsPage *>(m_tabs->widget(index));
    }
    return nullptr;
}

void IndexOptionsDialog::ChooseAlternativeFonts()
{
    const std::optional<AlternativeFontsDialog::Fonts> fonts
        = AlternativeFontsDialog::Ask({ m_style.AltFont1, m_style.AltFont2 }, this);
    // An empty optional means the dialog was dismissed; the fonts are then left as they were.
    if (!fonts)
        return;
    // Written into m_style so a second request starts from the new pair. The signal lets the
    // change take effect before the dialog closes.
    m_style.AltFont1 = fonts->first;
    m_style.AltFont2 = fonts->second;
    Q_EMIT AlternativeFontsChosen(fonts->first, fonts->second);
}

void IndexOptionsDialog::accept()
{
    // A separator field left empty when OK was pressed gets its recommended character.
    using Rules = StyleFieldRules;
    // Only the checked value is used here; any notice from the check is ignored.
    m_style.VolumeSeparator
        = Rules::CheckInputSeparator(m_style.VolumeSeparator, Rules::InputSeparator::Volume).value;
    m_style.ChapterSeparator
        = Rules::CheckInputSeparator(m_style.ChapterSeparator, Rules::InputSeparator::Chapter)
              .value;
    // The base accept runs last, so Edited() already holds the checked separators when the dialog
    // closes.
    QDialog::accept();
}

} // namespace tav
