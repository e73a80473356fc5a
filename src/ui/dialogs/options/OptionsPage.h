#pragma once

#include "ui/dialogs/options/StyleFieldBinder.h"

#include <QWidget>

namespace tav {

struct IndexStyle;

// One tab of the Index Options dialog. Every page edits the dialog's one copy of the style,
// so a change one page makes (a variant placing cross-references, say) is what the next
// page shows when it is refreshed.
class OptionsPage : public QWidget
{
    Q_OBJECT

public:
    OptionsPage(IndexStyle &style, QWidget *parent);

    // Shows the style's values again.
    void Refresh();

Q_SIGNALS:
    void Edited();

protected:
    IndexStyle &Style() { return m_style; }
    StyleFieldBinder &Fields() { return m_fields; }
    // The rules between this page's fields, after each edit and before the fields show
    // their values again.
    virtual void ApplyRules() { }
    // Enabling and previews, after each edit and each refresh.
    virtual void Update() { }

private:
    void OnEdited();

    IndexStyle &m_style;
    StyleFieldBinder m_fields;
};

} // namespace tav
