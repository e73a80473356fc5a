#pragma once

#include "generation/RtfUnits.h"

#include <QString>

#include <array>

namespace tav {

struct IndexStyle;

// The paragraph style codes of one generation run, built once and written at every
// paragraph start: index -3 the introductory note, -2 the page header, -1 the page footer,
// 0 the alphabet separator, 1 to 4 Main to Sub3. All empty for the text presets.
class RtfLevelCodes
{
public:
    static constexpr int First = -3;
    static constexpr int Last = 4;

    RtfLevelCodes(const IndexStyle &style, int mode, bool rightAlignLocators);

    // Empty for an index outside First..Last.
    const QString &operator[](int index) const;

private:
    std::array<QString, Last - First + 1> m_codes;
};

} // namespace tav
