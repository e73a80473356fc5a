/*
 * Runs the checks chosen in the options over the records and gathers all their problems in one
 * list, check by check in a fixed order. A directory of headings is built only when the existence
 * check is on, and only that check uses it.
 */
#include "checks/ErrorScan.h"

#include "checks/CircularCrossReferenceCheck.h"
#include "checks/CrossReferenceExistenceCheck.h"
#include "checks/CrossReferenceFormatCheck.h"
#include "checks/EntryFormCheck.h"
#include "checks/HeadingDirectory.h"
#include "checks/LocatorListCheck.h"
#include "checks/OrphanSubheadings.h"
#include "checks/SeeReferenceUseCheck.h"

#include <memory>

namespace tav {

bool ErrorScan::ScanForErrors(const ScanRecords &records)
{
    // Problems from an earlier scan are dropped first, so a rescan starts from an empty list.
    m_problems.clear();
    std::optional<HeadingDirectory> headings;
    if (m_options.CheckXrefExistence)
        headings.emplace(records, m_options.IgnoreTextInParens);
    std::vector<std::unique_ptr<ScanCheck>> checks;
    if (m_options.CheckXrefFormat)
        checks.push_back(std::make_unique<CrossReferenceFormatCheck>());
    if (headings)
        checks.push_back(std::make_unique<CrossReferenceExistenceCheck>(*headings));
    if (m_options.CheckForCircularXrefs)
        checks.push_back(std::make_unique<CircularCrossReferenceCheck>());
    if (m_options.CheckForm)
        checks.push_back(std::make_unique<EntryFormCheck>());
    if (m_options.CheckForOrphans)
        checks.push_back(std::make_unique<OrphanSubheadings>());
    if (m_options.CheckForQuestionable) {
        checks.push_back(std::make_unique<LocatorListCheck>(
            m_locators, m_options.MaxLocators, m_options.IgnoreDuplicatePages));
        checks.push_back(std::make_unique<SeeReferenceUseCheck>());
    }
    for (const auto &check : checks) {
        // The first check that reports a cancel ends the scan; later checks do not run.
        if (!check->Run(records, m_ui, m_problems))
            return false;
    }
    return true;
}

void ErrorScan::RemoveProblem(int position)
{
    // Positions outside the list are ignored.
    if (position >= 0 && position < ErrorCount())
        m_problems.erase(m_problems.begin() + position);
}

} // namespace tav
