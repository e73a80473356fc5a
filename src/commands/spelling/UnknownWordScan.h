#pragma once

#include "storage/RecordId.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tav {

class IndexData;
class Interaction;
class SpellChecker;

// One word of a heading that the spelling check does not know.
struct UnknownWord
{
    RecordId record;
    int level = 1; // 1 Main, 2 Sub1, 3 Sub2, 4 Sub3
    QString word;
    QStringList suggestions;
};

// Lists the words of the headings that the checker does not know, without asking anything:
// the command-line check and the count of what is left to look at. Pages and
// cross-references are never checked, nor formatting codes.
class UnknownWordScan
{
public:
    // Calls found for each unknown word of the records of the cursor, in the order they
    // were entered, with at most suggestions suggestions; false when the user cancelled.
    static bool Run(const IndexData &records, SpellChecker &checker, Interaction &ui,
        int suggestions, const std::function<void(const UnknownWord &)> &found);
};

} // namespace tav
