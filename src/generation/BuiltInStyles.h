#pragma once

namespace tav {

struct IndexStyle;

// The prefix and suffix tables of the built-in layouts ("Indented" and the four run-on
// styles) for the heading levels Main to Sub3.
class BuiltInStyles
{
public:
    // Replaces the table of style by that of the built-in layout; false, changing nothing,
    // for "<User Defined>", user styles and unknown numbers.
    static bool ApplyTable(int builtInStyle, IndexStyle &style);
};

} // namespace tav
