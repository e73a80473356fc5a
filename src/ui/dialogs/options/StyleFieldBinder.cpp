/*
 * Binds widgets to style fields. Each factory creates a widget, registers a loader that copies the
 * field into the widget, and connects a user-edit signal that writes the widget back to the field
 * and calls Edited. Load runs every loader in registration order with m_loading set. Signals that
 * also fire on programmatic changes (toggled, valueChanged, currentTextChanged) check m_loading so
 * a load is not written back. textEdited and activated fire only on user action, so they need no
 * check.
 */
#include "ui/dialogs/options/StyleFieldBinder.h"

#include "generation/CodeFieldText.h"
#include "generation/IndexStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QSpinBox>

namespace tav {

namespace {

// Setting the text a line already holds would move its cursor while the user types.
void ShowText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

StyleFieldBinder::StyleFieldBinder(IndexStyle &style, std::function<void()> edited)
    : m_style(style)
    , m_edited(std::move(edited))
{
}

void StyleFieldBinder::Bind(std::function<void()> load)
{
    m_loaders.push_back(std::move(load));
}

void StyleFieldBinder::Edited()
{
    // A handler reached during a load, for example through a rule that reloads, never reaches the
    // page's callback.
    if (m_loading)
        return;
    m_edited();
}

void StyleFieldBinder::Load()
{
    m_loading = true;
    for (const std::function<void()> &load : m_loaders)
        load();
    m_loading = false;
}

QCheckBox *StyleFieldBinder::Check(const QString &caption, Access<bool> field, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    Bind([this, box, field] { box->setChecked(field(m_style)); });
    QObject::connect(box, &QCheckBox::toggled, box, [this, field](bool on) {
        // setChecked in the loader emits toggled, so without this guard every load would write the
        // field back and report an edit.
        if (m_loading)
            return;
        field(m_style) = on;
        Edited();
    });
    return box;
}

QLineEdit *StyleFieldBinder::Text(Access<QString> field, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    Bind([this, edit, field] { ShowText(edit, field(m_style)); });
    // textEdited is not emitted by setText, so loading needs no guard here.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, field](const QString &text) {
        field(m_style) = text;
        Edited();
    });
    return edit;
}

QLineEdit *StyleFieldBinder::Code(Access<QString> field, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    // A text that already stands for the stored code stays as typed: every keystroke reloads
    // the page, and "~", the start of "~150", would otherwise be shown as "~~" under the
    // cursor and the rest typed after it.
    Bind([this, edit, field] {
        if (CodeFieldText::Stored(edit->text()) != field(m_style))
            edit->setText(CodeFieldText::Shown(field(m_style)));
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, field](const QString &text) {
        field(m_style) = CodeFieldText::Stored(text);
        Edited();
    });
    return edit;
}

QComboBox *StyleFieldBinder::Choice(const QStringList &items, Access<int> field, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->addItems(items);
    // activated fires only for the user's choice, never for this setCurrentIndex.
    Bind([this, list, field] { list->setCurrentIndex(field(m_style)); });
    QObject::connect(list, &QComboBox::activated, list, [this, field](int index) {
        field(m_style) = index;
        Edited();
    });
    return list;
}

QComboBox *StyleFieldBinder::TextChoice(
    const QStringList &items, Access<QString> field, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setEditable(true);
    list->addItems(items);
    Bind([this, list, field] {
        // The comparison keeps the text, and the cursor, of a list already showing the value, as
        // ShowText does for lines.
        if (list->currentText() != field(m_style))
            list->setCurrentText(field(m_style));
    });
    QObject::connect(
        list, &QComboBox::currentTextChanged, list, [this, field](const QString &text) {
            // currentTextChanged fires for setCurrentText in the loader as well as for typing.
            if (m_loading)
                return;
            field(m_style) = text;
            Edited();
        });
    return list;
}

QComboBox *StyleFieldBinder::FontChoice(Access<QString> field, QWidget *parent)
{
    // A font that is not installed here keeps its name: the index may be printed elsewhere.
    return TextChoice(QFontDatabase::families(), std::move(field), parent);
}

QDoubleSpinBox *StyleFieldBinder::Decimal(Access<float> field, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    // The loader runs only at Load, after Inches or Points has set the range, so the value is not
    // clamped to the spin box's default range.
    Bind([this, box, field] { box->setValue(double(field(m_style))); });
    QObject::connect(box, &QDoubleSpinBox::valueChanged, box, [this, field](double value) {
        if (m_loading)
            return;
        // The spin box works in double and the style stores float, so the value is narrowed here.
        field(m_style) = float(value);
        Edited();
    });
    return box;
}

QDoubleSpinBox *StyleFieldBinder::Inches(Access<float> field, QWidget *parent)
{
    QDoubleSpinBox *box = Decimal(std::move(field), parent);
    // Inch fields run from 0 to 50 with two decimals, so a step of 0.05 shows exactly.
    box->setRange(0, 50);
    box->setSingleStep(0.05);
    box->setDecimals(2);
    box->setSuffix(QStringLiteral(" in"));
    return box;
}

QDoubleSpinBox *StyleFieldBinder::Points(Access<float> field, QWidget *parent)
{
    QDoubleSpinBox *box = Decimal(std::move(field), parent);
    // Point sizes run from 1 to 400 in half-point steps, shown with one decimal.
    box->setRange(1, 400);
    box->setSingleStep(0.5);
    box->setDecimals(1);
    return box;
}

QSpinBox *StyleFieldBinder::Number(Access<int> field, int minimum, int maximum, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    // The range is set before the loader ever runs, so a loaded value is clamped to minimum and
    // maximum.
    box->setRange(minimum, maximum);
    Bind([this, box, field] { box->setValue(field(m_style)); });
    QObject::connect(box, &QSpinBox::valueChanged, box, [this, field](int value) {
        if (m_loading)
            return;
        field(m_style) = value;
        Edited();
    });
    return box;
}

} // namespace tav
