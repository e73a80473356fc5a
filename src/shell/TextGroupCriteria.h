#pragma once

#include "storage/SqlCriteria.h"

#include <QString>

namespace tav {

// The criteria of a group by a text pattern: records whose headings contain the text, letter
// case ignored. A prefix limits the search to one level: "m:" or "0:" Main, "s:" or "1:"
// Sub1, "2:" Sub2, "3:" Sub3; without one every heading is searched.
class TextGroupCriteria
{
public:
    static SqlCriteria For(const QString &pattern);
};

} // namespace tav
