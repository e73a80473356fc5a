#pragma once

#include "commands/ScanCheck.h"

#include <QHash>
#include <QString>

namespace tav {

// "see" references that lead back, directly or through any number of other "see"
// references, to the heading they stand under (a blind loop: the reader never reaches a
// page). "see also" references do not count: they may point at each other.
class CircularCrossReferenceCheck : public ScanCheck
{
public:
    bool Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems) override;

private:
    // Whether following "see" references from target reaches path, or reaches main when
    // path lies under a main heading.
    bool LeadsBack(const QString &target, const QString &path, const QString &main) const;

    // Heading path -> the targets of its "see" references, all in comparison form.
    QMultiHash<QString, QString> m_seeTargets;
};

} // namespace tav
