#pragma once

#include "storage/DatabaseFault.h"

#include <QString>

namespace tav {

// What the user is told when an index file cannot be opened: what is wrong with the file, in
// words, and what can be done about it.
class OpenFailureTexts
{
public:
    // The question whether to repair the file, saying why it could not be opened.
    static QString RepairQuestion(const QString &path, DatabaseFault::Kind fault);
    // The notice that the index is opened read-only because its disk is full.
    static QString DiskFull(const QString &path);
};

} // namespace tav
