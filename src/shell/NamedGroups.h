#pragma once

#include "generation/IndexStyle.h"

#include <QList>
#include <QString>

#include <array>

namespace tav {

class IndexSession;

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
    static constexpr int FieldCount = 5;
    using FieldFlags = std::array<bool, FieldCount>;

    // A group's field flags in the order the records hold the fields: Main, Sub1, Sub2,
    // Sub3, Page.
    static FieldFlags FlagsOf(const NamedGroupStyle &group);
    static void SetFlags(NamedGroupStyle &group, const FieldFlags &flags);

    // "&1 Name" to "&9 Name"; a slot whose name still starts with "Undefined" is disabled.
    static QList<MenuItem> MenuItems(const IndexStyle &style);
    // Stores the nine definitions; a slot left without a name is "Undefined N" again.
    static void Define(IndexStyle &style, const Definitions &groups);
    // Define on the open index's style, which is marked changed and stored in the index
    // file at once, so that the groups outlast a session that is not saved.
    static void Confirm(IndexSession &session, const Definitions &groups);
};

} // namespace tav
