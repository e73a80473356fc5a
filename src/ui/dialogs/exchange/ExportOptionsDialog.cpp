/*
 * Lets the user pick an export format and, for delimited text, the quoting and the delimiter, then
 * hands them back as ExportOptions. Picking a format replaces the quotes and delimiter shown with
 * that format's own values from ExportOptions::ForFormat. Options reads the three controls back as
 * they stand when asked.
 */
#include "ui/dialogs/exchange/ExportOptionsDialog.h"

#include "ui/dialogs/DialogButtonColumn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

namespace tav {

ExportOptionsDialog::ExportOptionsDialog(const ExportOptions &initial, QWidget *parent)
    : QDialog(parent)
    , m_format(new QComboBox(this))
    , m_quotes(new QCheckBox(this))
    , m_delimiter(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Export Options"));
    // An item's position is its format's number.
    m_format->addItems(
        { QStringLiteral("Text"), QStringLiteral("CINDEX"), QStringLiteral("MACREX") });
    // Editable, so a delimiter can be typed besides the listed choices. DelimitedFormat converts
    // between the shown text, such as Tab, and the delimiter itself.
    m_delimiter->setEditable(true);
    m_delimiter->addItems({ QStringLiteral(","), QStringLiteral("Tab"), QStringLiteral(";"),
        QStringLiteral(":"), QStringLiteral("~") });
    m_format->setObjectName(QStringLiteral("format"));
    m_quotes->setObjectName(QStringLiteral("quotes"));
    m_delimiter->setObjectName(QStringLiteral("delimiter"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Output Formatting:"), m_format);
    form->addRow(QStringLiteral("&Enclose fields within quotes:"), m_quotes);
    form->addRow(QStringLiteral("&Single character delimiter:"), m_delimiter);
    DialogButtonColumn buttons(*this, form);
    connect(buttons.Ok(), &QPushButton::clicked, this, &QDialog::accept);
    // The initial format is set before the change signal is connected. The initial quotes and
    // delimiter are therefore shown as given, not replaced by the format's defaults.
    m_format->setCurrentIndex(int(initial.format));
    ShowLayout(initial);
    connect(m_format, &QComboBox::currentIndexChanged, this, [this](int format) {
        ShowLayout(ExportOptions::ForFormat(ExportOptions::Format(format)));
    });
}

void ExportOptionsDialog::ShowLayout(const ExportOptions &options)
{
    const bool text = options.format == ExportOptions::Format::Text;
    m_quotes->setChecked(options.layout.quotes);
    m_delimiter->setCurrentText(DelimitedFormat::DelimiterChoice(options.layout.delimiter));
    // Only the Text format leaves the quotes and delimiter editable. For the other formats the
    // controls show that format's values but cannot be changed.
    m_quotes->setEnabled(text);
    m_delimiter->setEnabled(text);
}

ExportOptions ExportOptionsDialog::Options() const
{
    ExportOptions options;
    // The combo's position is cast straight to the format, so this depends on the item order set
    // in the constructor.
    options.format = ExportOptions::Format(m_format->currentIndex());
    options.layout = { DelimitedFormat::DelimiterFromChoice(m_delimiter->currentText()),
        m_quotes->isChecked() };
    return options;
}

std::optional<ExportOptions> ExportOptionsDialog::Ask(QWidget *parent, const ExportOptions &initial)
{
    ExportOptionsDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Options();
}

} // namespace tav
