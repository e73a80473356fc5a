#pragma once

#include "storage/SqlCriteria.h"

#include <QString>

struct sqlite3;

namespace tav {

// Criteria that find a text in the headings of the records, letter case ignored. The text
// is bound as a value and compared literally, so quotes, "%", "_", "*", "[" and "\" in it
// are plain characters. The test runs inside the engine as the function TAVHEADING, which
// every connection registers.
class HeadingMatch
{
public:
    static constexpr const char *FunctionName = "TAVHEADING";
    // The level of every heading at once: the whole "Entry" text.
    static constexpr int AnyLevel = -1;

    static void Register(sqlite3 *db);

    // Records whose heading level (0 Main to 3 Sub3, or AnyLevel) contains text.
    static SqlCriteria Contains(int level, const QString &text);
    // Records whose heading level is text.
    static SqlCriteria Equals(int level, const QString &text);
};

} // namespace tav
