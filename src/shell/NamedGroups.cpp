/*
 * Turns the nine group slots of an index style into Groups menu items and field flags, and stores
 * new definitions. Define names empty slots "Undefined N", and MenuItems disables any slot whose
 * name has that prefix. Confirm runs Define on the session's style and writes the style into the
 * index file at once.
 */
#include "shell/NamedGroups.h"

#include "generation/IndexConfiguration.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// Shared by Define and MenuItems. A name the user chose that starts with this word is disabled as
// well.
const QString UndefinedName = u"Undefined"_s;

} // namespace

QList<NamedGroups::MenuItem> NamedGroups::MenuItems(const IndexStyle &style)
{
    QList<MenuItem> items;
    for (int slot = 0; slot < IndexStyle::GroupCount; ++slot) {
        const QString &name = style.NamedGroups[size_t(slot)].Name;
        // Example: slot 0 named "Authors" gives "&1 Authors", enabled.
        items.append(
            { u'&' + QString::number(slot + 1) + u' ' + name, !name.startsWith(UndefinedName) });
    }
    return items;
}

NamedGroups::FieldFlags NamedGroups::FlagsOf(const NamedGroupStyle &group)
{
    return { group.Main, group.Sub1, group.Sub2, group.Sub3, group.Page };
}

void NamedGroups::SetFlags(NamedGroupStyle &group, const FieldFlags &flags)
{
    // The indexes follow the same Main, Sub1, Sub2, Sub3, Page order that FlagsOf builds.
    group.Main = flags[0];
    group.Sub1 = flags[1];
    group.Sub2 = flags[2];
    group.Sub3 = flags[3];
    group.Page = flags[4];
}

void NamedGroups::Define(IndexStyle &style, const Definitions &groups)
{
    for (int slot = 0; slot < IndexStyle::GroupCount; ++slot) {
        NamedGroupStyle group = groups[size_t(slot)];
        // A name of only spaces counts as empty. Example: slot 2 becomes "Undefined 3". Other
        // names are stored untrimmed.
        if (group.Name.trimmed().isEmpty())
            group.Name = UndefinedName + u' ' + QString::number(slot + 1);
        style.NamedGroups[size_t(slot)] = group;
    }
}

void NamedGroups::Confirm(IndexSession &session, const Definitions &groups)
{
    IndexStyle &style = session.Style();
    Define(style, groups);
    // Marks both the style and the view cursor as changed.
    style.IndexHasChanged = true;
    session.ViewIndex().SetIndexHasChanged(true);
    IndexConfiguration(session.ConfigurationStore())
        .Save(session.ViewIndex().DatabaseObject(), style);
}

} // namespace tav
