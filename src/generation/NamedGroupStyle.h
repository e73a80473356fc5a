#pragma once

#include <QString>

namespace tav {

// One of the nine named groups kept with an index: a name, a search pattern and the fields
// the pattern is matched against.
struct NamedGroupStyle
{
    QString Name;
    QString Pattern;
    bool Main = true;
    bool Sub1 = true;
    bool Sub2 = true;
    bool Sub3 = true;
    bool Page = true;

    bool operator==(const NamedGroupStyle &) const = default;
};

} // namespace tav
