#pragma once

#include "generation/PreviewLine.h"

#include <vector>

namespace tav {

class AffixChooser;
struct FinalLine;

// The lines of the preview window, numbered from 1. Prefixes and suffixes are part of each
// line's text; new-line markers vanish, since every line is drawn as a paragraph of its own.
class PreviewLines
{
public:
    void Clear() { m_lines.clear(); }
    void Fill(const std::vector<FinalLine> &lines, const AffixChooser &affixes);
    // Line i takes line i + 1; line 1 is dropped.
    void OffsetPreviewArray();

    int Ubound() const { return int(m_lines.size()); }
    // Line index (1 to Ubound); an index outside that range reads as an empty line.
    const PreviewLine &At(int index) const;
    // Sets one of the layout values the preview pane keeps with line index; an index
    // outside 1 to Ubound is ignored.
    template <typename T> void SetLayout(int index, T PreviewLine::*field, T value)
    {
        if (index >= 1 && index <= Ubound())
            m_lines[size_t(index - 1)].*field = value;
    }

private:
    std::vector<PreviewLine> m_lines;
};

} // namespace tav
