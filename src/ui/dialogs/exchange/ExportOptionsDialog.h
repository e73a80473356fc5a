#pragma once

#include "exchange/ExportOptions.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;

namespace tav {

// The "Export Options" dialog: the format of the file to write and, for delimited text,
// whether fields are enclosed in quotes and the delimiter between them. Choosing a format
// sets the quotes and the delimiter that format takes.
class ExportOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExportOptionsDialog(const ExportOptions &initial, QWidget *parent = nullptr);

    ExportOptions Options() const;

    // The options chosen with OK; nothing after Cancel.
    static std::optional<ExportOptions> Ask(QWidget *parent, const ExportOptions &initial);

private:
    void ShowLayout(const ExportOptions &options);

    QComboBox *m_format;
    QCheckBox *m_quotes;
    QComboBox *m_delimiter;
};

} // namespace tav
