#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace tav {

struct IndexStyle;

// Ties the widgets of an options page to the fields of the style being edited: each widget
// shows its field whenever the page loads and writes it back at every edit, after which the
// page's edited callback runs (the rules between fields, enabling, previews). Loading never
// counts as an edit.
class StyleFieldBinder
{
public:
    template <typename T> using Access = std::function<T &(IndexStyle &)>;

    StyleFieldBinder(IndexStyle &style, std::function<void()> edited);

    QCheckBox *Check(const QString &caption, Access<bool> field, QWidget *parent);
    QLineEdit *Text(Access<QString> field, QWidget *parent);
    // An output code, shown with its control characters spelled out.
    QLineEdit *Code(Access<QString> field, QWidget *parent);
    // A list whose position is the field's value.
    QComboBox *Choice(const QStringList &items, Access<int> field, QWidget *parent);
    // An editable list whose text is the field's value (fonts, the run separator).
    QComboBox *TextChoice(const QStringList &items, Access<QString> field, QWidget *parent);
    QComboBox *FontChoice(Access<QString> field, QWidget *parent);
    // Lengths step by 0.05 inch.
    QDoubleSpinBox *Inches(Access<float> field, QWidget *parent);
    QDoubleSpinBox *Points(Access<float> field, QWidget *parent);
    QSpinBox *Number(Access<int> field, int minimum, int maximum, QWidget *parent);

    // Shows every field's value in its widget.
    void Load();

private:
    void Bind(std::function<void()> load);
    // Range, step and decimals are the caller's; the value is loaded after they are set.
    QDoubleSpinBox *Decimal(Access<float> field, QWidget *parent);
    void Edited();

    IndexStyle &m_style;
    std::function<void()> m_edited;
    std::vector<std::function<void()>> m_loaders;
    bool m_loading = false;
};

// The accessor of a field of the style itself: Member(&IndexStyle::SortByPage).
template <typename T> StyleFieldBinder::Access<T> Member(T IndexStyle::*field)
{
    return [field](IndexStyle &style) -> T & { return style.*field; };
}

} // namespace tav
