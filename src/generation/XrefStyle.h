#pragma once

#include "generation/XrefPart.h"

#include <QString>

namespace tav {

// How an orphan see-also reference is merged into its heading line.
enum OrphanMerge : int {
    OrphanDont = 0,
    OrphanFirst = 1,
    OrphanLast = 2,
};

// Cross-reference style of one heading rank: entry 0 serves main headings, entry 1
// subheadings.
struct XrefStyle
{
    XrefPart See;
    XrefPart SeeAlso;
    // Orphan merging belongs to the See also part.
    int OrphanPlacement = OrphanDont; // OrphanMerge
    QString OrphanPrefix;
    QString OrphanSuffix;

    bool operator==(const XrefStyle &) const = default;
};

} // namespace tav
