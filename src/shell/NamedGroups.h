#pragma once

#include "generation/IndexStyle.h"

#include <QList>
#include <QString>

#include <array>

namespace tav {

// The nine named groups kept with an index: the items of the Groups menu and the Named
// Groups dialog's OK. Building a group from a slot's pattern is the search engine's work.
class NamedGroups
{
public:
    struct MenuItem
    {
        QString caption;
        bool enabled = false;

        bool operator==(const MenuItem &) const = default;
    };
    using Definitions = std::array<NamedGroupStyle, IndexStyle::GroupCount>;

    // "&1 Name" to "&9 Name"; a slot whose name still starts with "Undefined" is disabled.
    static QList<MenuItem> MenuItems(const IndexStyle &style);
    // Stores the nine definitions; a slot left without a name is "Undefined N" again.
    static void Define(IndexStyle &style, const Definitions &groups);
};

} // namespace tav
