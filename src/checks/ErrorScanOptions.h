#pragma once

namespace tav {

// What an error scan looks for, as chosen in the "Error Scan" dialog, and the index options
// that change what counts as a problem.
struct ErrorScanOptions
{
    bool CheckXrefFormat = true;
    bool CheckXrefExistence = true;
    bool CheckForCircularXrefs = true;
    bool CheckForm = true;
    bool CheckForOrphans = true;
    // Also runs the check of "see" cross-references beside locators or subheadings.
    bool CheckForQuestionable = true;
    int MaxLocators = 5;

    // "Ignore text in parentheses": "felines (domestic)" answers "see felines".
    bool IgnoreTextInParens = false;
    // "Ignore duplicate page references": a page repeated right after itself is one.
    bool IgnoreDuplicatePages = false;
};

} // namespace tav
