#include "generation/StyleList.h"

#include "generation/BuiltInStyles.h"
#include "generation/IndexStyle.h"
#include "generation/ListTexts.h"
#include "generation/UserStyles.h"

namespace tav {

StyleList::StyleList(UserStyles *userStyles)
    : m_userStyles(userStyles)
{
}

QStringList StyleList::UserStyleNames()
{
    return m_userStyles ? m_userStyles->Names() : QStringList();
}

QStringList StyleList::Names()
{
    return BuiltInStyles::Names() + UserStyleNames();
}

int StyleList::Find(const QString &name)
{
    return ListTexts::IndexOf(Names(), name);
}

bool StyleList::Choose(IndexStyle &style, int choice, int variant)
{
    if (choice < StyleFirstUserStyle)
        return BuiltInStyles::Apply(style, choice, variant);
    const QStringList names = UserStyleNames();
    const qsizetype position = choice - StyleFirstUserStyle;
    // A user style offers only "<Default>".
    if (position >= names.size() || variant != 0)
        return false;
    IndexStyle loaded = style;
    if (!m_userStyles->Load(names[position], loaded))
        return false;
    // The saved "Index Style" is the entry the style was saved from; the index now uses
    // this entry.
    loaded.StyleChoice = choice;
    loaded.StyleVariant = 0;
    style = loaded;
    return true;
}

} // namespace tav
