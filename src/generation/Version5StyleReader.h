#pragma once

#include "generation/StyleKey.h"

#include <vector>

namespace tav {

class StyleKeyReader;
struct IndexStyle;

// Reads the configuration of an index made by version 5, whose key set differs from the
// current one: several keys live in other sections or have other defaults, some are
// missing, and fonts, indents, cross-reference placement, run separator and macros are
// stored in other forms. The style is then saved with the current key set.
class Version5StyleReader
{
public:
    explicit Version5StyleReader(StyleKeyReader &reader);

    void Read(IndexStyle &style);

    // The keys of the current set that version 5 stored the same way, moved to their old
    // sections and given their old defaults.
    static std::vector<StyleKey> SharedKeys();

private:
    void ReadRunSeparator(IndexStyle &style);
    void ReadFonts(IndexStyle &style);
    void ReadXrefs(IndexStyle &style);
    void ReadMacros(IndexStyle &style);

    StyleKeyReader &m_reader;
};

} // namespace tav
