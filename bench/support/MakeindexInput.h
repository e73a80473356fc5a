#pragma once

#include <QString>

#include <cstdio>

namespace tav::bench {

struct GeneratedRecord;

// Writes generated records as a makeindex ".idx" file, so that the reference tool indexes the
// same entries: levels joined by "!", a locator range as an opening and a closing entry, a
// volume as a composite page ("2-45"), bold locators through the textbf encapsulator and
// cross-references through see and seealso.
class MakeindexInput
{
public:
    // Appends the entries of record to file; returns how many were written.
    static int Write(std::FILE *file, const GeneratedRecord &record);

private:
    static QString Key(const GeneratedRecord &record);
    // Level text freed of our codes, with makeindex's special characters quoted.
    static QString Level(const QString &text);
};

} // namespace tav::bench
