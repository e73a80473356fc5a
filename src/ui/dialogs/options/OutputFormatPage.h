#pragma once

#include "ui/dialogs/options/OptionsPage.h"

#include <QList>

class QComboBox;

namespace tav {

// "Output Format": RTF or one of the text formats with its codes, the extension of the
// generated file and the line ends of text output.
class OutputFormatPage : public OptionsPage
{
    Q_OBJECT

public:
    OutputFormatPage(IndexStyle &style, QWidget *parent = nullptr);

protected:
    void Update() override;

private:
    QComboBox *m_preset;
    // The codes of text formats only; the level and document codes serve RTF too.
    QList<QWidget *> m_textOnlyCodes;
};

} // namespace tav
