#pragma once

#include <QString>
#include <QStringList>

namespace tav {

class UserStyles;
struct IndexStyle;

// The entries of the style list: the built-in layouts (BuiltInStyle 0 to 5), then the saved
// user styles in the order of the program settings file, numbered from StyleFirstUserStyle.
class StyleList
{
public:
    // userStyles may be null where no program settings file is at hand; the list then holds
    // only the built-in layouts.
    explicit StyleList(UserStyles *userStyles);

    QStringList Names();
    // The entry of a list text, ignoring case; -1 when there is none.
    int Find(const QString &name);
    // Chooses an entry as the style list does, with a variant of its cross-reference list: a
    // built-in layout through BuiltInStyles, a user style by loading its table, separator
    // switch and subheading levels. False, changing nothing, for an unknown entry or
    // variant, and when the user style cannot be read.
    bool Choose(IndexStyle &style, int choice, int variant);

private:
    QStringList UserStyleNames();

    UserStyles *m_userStyles;
};

} // namespace tav
