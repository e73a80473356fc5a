#pragma once

#include <QString>

namespace tav {

// One problem found by the error scan: the record to look at, the column at fault (1 = Main
// ... 5 = Page), the number of its message (1 to 17) and the text shown for it, without
// formatting codes.
struct ErrorScanProblem
{
    qint32 record = 0;
    int column = 1;
    int messageNumber = 0;
    QString entry;

    friend bool operator==(const ErrorScanProblem &, const ErrorScanProblem &) = default;
};

} // namespace tav
