#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <optional>

class QLineEdit;

namespace tav {

// A dialog of a few labelled text boxes under a title, as the group and go-to commands ask
// for a text, a page range, a volume and chapter or a record number.
class FieldsDialog : public QDialog
{
    Q_OBJECT

public:
    struct Field
    {
        QString label; // "&" marks the access key
        QString text; // what the box holds when the dialog opens
    };

    FieldsDialog(const QString &title, const QList<Field> &fields, QWidget *parent = nullptr);

    QStringList Texts() const;
    void SetTexts(const QStringList &texts);

    // The texts of the boxes after OK; nothing after Cancel, Esc or closing the window.
    static std::optional<QStringList> Ask(
        QWidget *parent, const QString &title, const QList<Field> &fields);

private:
    QList<QLineEdit *> m_boxes;
};

} // namespace tav
