#pragma once

#include "checks/ProofingReport.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tav {

// "Proofing Report": every page or a range of pages, record numbers, colour, and whether the
// report goes to the printer or to an RTF file.
class ProofingReportDialog : public QDialog
{
    Q_OBJECT

public:
    struct Choice
    {
        ProofingReport::Options options;
        bool toRtf = false;
    };

    ProofingReportDialog(bool colorPrinting, bool toRtf, QWidget *parent = nullptr);

    Choice Chosen() const;

    // The choice made with OK; nothing after Cancel.
    static std::optional<Choice> Ask(QWidget *parent, bool colorPrinting, bool toRtf);

private:
    void UpdateRange();

    QRadioButton *m_allPages;
    QRadioButton *m_range;
    QLineEdit *m_from;
    QLineEdit *m_to;
    QCheckBox *m_numbers;
    QCheckBox *m_color;
    QCheckBox *m_rtf;
};

} // namespace tav
