#pragma once

#include "checks/ErrorScanOptions.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QSpinBox;

namespace tav {

// "Error Scan": which checks to run and how many locators an entry may have before it is
// questioned.
class ErrorScanDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ErrorScanDialog(const ErrorScanOptions &options, QWidget *parent = nullptr);

    ErrorScanOptions Options() const;

    // The checks chosen with OK; nothing after Cancel.
    static std::optional<ErrorScanOptions> Ask(QWidget *parent, const ErrorScanOptions &options);

private:
    ErrorScanOptions m_options;
    QCheckBox *m_existence;
    QCheckBox *m_circular;
    QCheckBox *m_format;
    QCheckBox *m_form;
    QCheckBox *m_orphans;
    QCheckBox *m_questionable;
    QSpinBox *m_maxLocators;
};

} // namespace tav
