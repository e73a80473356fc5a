#pragma once

#include "checks/ScanCheck.h"

namespace tav {

class HeadingDirectory;

// Cross-references whose target is no heading of the index.
class CrossReferenceExistenceCheck : public ScanCheck
{
public:
    explicit CrossReferenceExistenceCheck(const HeadingDirectory &headings)
        : m_headings(headings)
    {
    }

    bool Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems) override;

private:
    const HeadingDirectory &m_headings;
};

} // namespace tav
