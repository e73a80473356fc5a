#include "shell/NamedGroups.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString UndefinedName = u"Undefined"_s;

} // namespace

QList<NamedGroups::MenuItem> NamedGroups::MenuItems(const IndexStyle &style)
{
    QList<MenuItem> items;
    for (int slot = 0; slot < IndexStyle::GroupCount; ++slot) {
        const QString &name = style.NamedGroups[size_t(slot)].Name;
        items.append(
            { u'&' + QString::number(slot + 1) + u' ' + name, !name.startsWith(UndefinedName) });
    }
    return items;
}

void NamedGroups::Define(IndexStyle &style, const Definitions &groups)
{
    for (int slot = 0; slot < IndexStyle::GroupCount; ++slot) {
        NamedGroupStyle group = groups[size_t(slot)];
        if (group.Name.trimmed().isEmpty())
            group.Name = UndefinedName + u' ' + QString::number(slot + 1);
        style.NamedGroups[size_t(slot)] = group;
    }
}

} // namespace tav
