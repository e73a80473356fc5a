#pragma once

#include <QString>

namespace tav {

class Interaction;
class UserStyles;
struct IndexStyle;

// "Save as..." and "Delete" of the style list: the saved user styles changed with the
// questions and notices the user sees.
class SavedStyleCommands
{
public:
    SavedStyleCommands(UserStyles &styles, Interaction &ui);

    // Saves style under name. An empty name cancels; a name already used (whatever its
    // case) is overwritten only when the user agrees. True when the style was saved.
    bool SaveAs(const QString &name, const IndexStyle &style);
    // Deletes the saved style of that name once the user confirms; the built-in layouts
    // are refused. True when it was deleted.
    bool Delete(const QString &name);

private:
    UserStyles &m_styles;
    Interaction &m_ui;
};

} // namespace tav
