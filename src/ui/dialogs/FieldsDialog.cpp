/*
 * Builds a modal dialog with one labelled line edit per Field, in the order given, and reads their
 * texts back in that same order. Ask runs it and returns the texts only when OK closes it.
 */
#include "ui/dialogs/FieldsDialog.h"

#include "ui/dialogs/DialogButtonColumn.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tav {

FieldsDialog::FieldsDialog(const QString &title, const QList<Field> &fields, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *form = new QFormLayout;
    for (const Field &field : fields) {
        auto *box = new QLineEdit(field.text, this);
        // The minimum width is 24 widths of the digit zero in the box's own font, so the box grows
        // with the font instead of keeping a fixed pixel size.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 24);
        auto *label = new QLabel(field.label, this);
        label->setBuddy(box);
        form->addRow(label, box);
        m_boxes.append(box);
    }
    DialogButtonColumn buttons(*this, form);
    // Only OK is connected here, and it accepts the dialog, which is what makes Ask return the
    // texts.
    connect(buttons.Ok(), &QPushButton::clicked, this, &QDialog::accept);
    if (!m_boxes.isEmpty()) {
        m_boxes.first()->setFocus();
        m_boxes.first()->selectAll();
    }
}

QStringList FieldsDialog::Texts() const
{
    QStringList texts;
    for (const QLineEdit *box : m_boxes)
        texts.append(box->text());
    return texts;
}

void FieldsDialog::SetTexts(const QStringList &texts)
{
    // The loop walks the boxes, not the texts. Extra texts are ignored, and a box past the end of
    // texts gets QStringList::value's default empty string, so it is cleared.
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setText(texts.value(i));
}

std::optional<QStringList> FieldsDialog::Ask(
    QWidget *parent, const QString &title, const QList<Field> &fields)
{
    FieldsDialog dialog(title, fields, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Texts();
}

} // namespace tav
