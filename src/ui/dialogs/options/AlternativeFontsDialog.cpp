/*
 * Lets the user pick two font families from the installed fonts, previewing the one last changed,
 * and returns the pair only when OK is pressed. FontList fills both lists the same way, and Ask
 * wraps construction, exec and Chosen.
 */
#include "ui/dialogs/options/AlternativeFontsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tav {

using namespace Qt::Literals::StringLiterals;

AlternativeFontsDialog::AlternativeFontsDialog(const Fonts &current, QWidget *parent)
    : QDialog(parent)
    , m_preview(new QLabel(u"ABC Indexing... 123"_s, this))
{
    setWindowTitle(u"Alternative Fonts"_s);
    m_first = FontList(current.first);
    m_second = FontList(current.second);
    auto *form = new QFormLayout;
    form->addRow(u"Alternative Font&1:"_s, m_first);
    form->addRow(u"Alternative Font&2:"_s, m_second);
    auto *previewBox = new QGroupBox(u"Font Preview"_s, this);
    auto *previewLayout = new QVBoxLayout(previewBox);
    previewLayout->addWidget(m_preview);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(previewBox);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_first, &QComboBox::currentTextChanged, this, &AlternativeFontsDialog::ShowPreview);
    connect(m_second, &QComboBox::currentTextChanged, this, &AlternativeFontsDialog::ShowPreview);
    // The preview starts with the first font; after that it follows whichever list last changed
    // its text.
    ShowPreview(m_first->currentText());
}

QComboBox *AlternativeFontsDialog::FontList(const QString &current)
{
    auto *list = new QComboBox(this);
    QStringList families = QFontDatabase::families();
    // Sorted ignoring case, so families appear alphabetically whatever their capitals.
    families.sort(Qt::CaseInsensitive);
    list->addItems(families);
    // A font that is not installed gives way to the first of the list.
    list->setCurrentIndex(qMax(0, int(families.indexOf(current))));
    return list;
}

void AlternativeFontsDialog::ShowPreview(const QString &font)
{
    // A fixed 12-point size, so only the family differs between previews. For a family it cannot
    // find, QFont falls back to its usual font matching.
    m_preview->setFont(QFont(font, 12));
}

AlternativeFontsDialog::Fonts AlternativeFontsDialog::Chosen() const
{
    // Gives the combos' texts, so a list that fell back to its first font returns that font, not
    // the name it was given.
    return { m_first->currentText(), m_second->currentText() };
}

std::optional<AlternativeFontsDialog::Fonts> AlternativeFontsDialog::Ask(
    const Fonts &current, QWidget *parent)
{
    AlternativeFontsDialog dialog(current, parent);
    // Gives nothing on Cancel or on closing. The dialog lives on the stack only for the length of
    // exec.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

} // namespace tav
