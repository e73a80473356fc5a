#pragma once

#include "commands/search/SearchSettings.h"

namespace tav {

struct NamedGroupStyle;

// What a named group searches for: its pattern in the fields it flags, with patterns on.
// A pattern starting with "+" is matched in its letter case (the "+" is not part of it);
// any other ignores case.
class NamedGroupSearch
{
public:
    static SearchSettings Settings(const NamedGroupStyle &group);
};

} // namespace tav
