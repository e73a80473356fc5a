#pragma once

#include "storage/IndexRecord.h"

namespace tav {

// Puts the fields a command built into the form the index stores: headings on one line,
// trimmed, with their codes in canonical order, the page as well and cut to the longest page
// the index keeps.
class FieldTidy
{
public:
    static void Apply(IndexRecord &record);
    // A new record with the headings and page of source and no flags.
    static IndexRecord CopyOf(const IndexRecord &source);
};

} // namespace tav
