#pragma once

#include <QStringView>

struct sqlite3;

namespace tav {

// The order of sort and page keys: letter case is ignored, accented letters sort with their
// base letter, letter variants and ligatures of the root alphabet with the letter they begin
// with ("ø" with "o", "ß" with "s"), and space < punctuation < digits < letters. Registered on
// every connection as "TAVKEY" and declared on the key columns, so ORDER BY and ">=" look-ups
// agree.
class KeyCollation
{
public:
    static constexpr const char *Name = "TAVKEY";
    // Raised whenever a weight changes: files keep it, and one written under an older order
    // has its key indexes rebuilt when it opens.
    static constexpr int OrderVersion = 2;

    static void Register(sqlite3 *db);
    // < 0, 0 or > 0 as in a three-way comparison.
    static int Compare(QStringView a, QStringView b);
    // The weight that orders one UTF-16 code unit.
    static char16_t Weight(char16_t c);
};

} // namespace tav
