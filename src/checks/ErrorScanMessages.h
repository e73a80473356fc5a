#pragma once

#include <QString>

namespace tav {

// The texts of the error scan's seventeen kinds of problems, by message number: the one-line
// message, the longer explanation, a stable code that scripts can rely on and a one-line
// hint at the fix.
class ErrorScanMessages
{
public:
    enum Number {
        MissingTarget = 1,
        CircularReference = 2,
        FormattedLead = 3,
        UnderInReference = 4,
        SeveralReferences = 5,
        ReferenceOutsidePage = 6,
        SeeWithLocators = 7,
        SeeWithSubheadings = 8,
        IllegalForm = 9,
        UnbalancedCodes = 10,
        OrphanedSubheading = 11,
        LocatorInsideRange = 12,
        TooManyLocators = 13,
        ReversedRange = 14,
        LargeRange = 15,
        UnbalancedBrackets = 16,
        SeeAndSeeAlso = 17,
    };
    static constexpr int Count = 17;

    // Empty texts for a number outside 1 to 17.
    static QString Message(int number);
    static QString Details(int number);
    static QString Code(int number);
    static QString FixHint(int number);
    // The number of a code; 0 when there is none.
    static int NumberOfCode(const QString &code);
};

} // namespace tav
