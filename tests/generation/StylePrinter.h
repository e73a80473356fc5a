#pragma once

#include <ostream>

namespace tav {

struct IndexStyle;

// Lets GoogleTest show an index style as the keys whose values differ from the defaults.
void PrintTo(const IndexStyle &style, std::ostream *out);

} // namespace tav
