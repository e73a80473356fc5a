/*
 * Connects the binder's edit callback to OnEdited, so each field edit runs ApplyRules, reloads
 * every field, runs Update and then emits Edited.
 */
#include "ui/dialogs/options/OptionsPage.h"

namespace tav {

OptionsPage::OptionsPage(IndexStyle &style, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
    , m_fields(style, [this] { OnEdited(); })
{
}

void OptionsPage::Refresh()
{
    m_fields.Load();
    Update();
}

void OptionsPage::OnEdited()
{
    ApplyRules();
    Refresh();
    Q_EMIT Edited();
}

} // namespace tav
