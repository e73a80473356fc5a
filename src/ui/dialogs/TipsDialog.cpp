/*
 * Shows one tip at a time in a label and moves on through TipTexts, writing the tip number and the
 * startup box straight into the shared ProgramSettings. The constructor already advances once, so
 * each opening shows the tip after the one last seen.
 */
#include "ui/dialogs/TipsDialog.h"

#include "shell/ProgramSettings.h"
#include "ui/dialogs/TipTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

using namespace Qt::Literals::StringLiterals;

TipsDialog::TipsDialog(ProgramSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_tip(new QLabel(this))
    , m_showAtStart(new QCheckBox(u"&Show Tips at Startup"_s, this))
{
    setWindowTitle(u"Tip of the Day"_s);
    auto *heading = new QLabel(u"<b>Did you know...</b>"_s, this);
    m_tip->setWordWrap(true);
    m_tip->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    m_tip->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The box starts from the saved setting, and each toggle writes back at once. The choice
    // therefore holds however the dialog is closed.
    m_showAtStart->setChecked(settings.ShowTips);
    connect(
        m_showAtStart, &QCheckBox::toggled, this, [this](bool on) { m_settings.ShowTips = on; });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *next = buttons->addButton(u"&Next Tip"_s, QDialogButtonBox::ActionRole);
    connect(next, &QPushButton::clicked, this, &TipsDialog::ShowNextTip);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_tip, 1);
    layout->addWidget(m_showAtStart);
    layout->addWidget(buttons);
    ShowNextTip();
}

QString TipsDialog::Tip() const
{
    return m_tip->text();
}

void TipsDialog::ShowNextTip()
{
    // The number is stored before the text is shown, so the next opening continues from this tip.
    m_settings.LastTip = TipTexts::Next(m_settings.LastTip);
    m_tip->setText(TipTexts::Text(m_settings.LastTip));
}

} // namespace tav
