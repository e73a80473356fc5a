#pragma once

#include "checks/ScanCheck.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <vector>

namespace tav {

// "see" references that lead back, directly or through any number of other "see"
// references, to the heading they stand under (a blind loop: the reader never reaches a
// page). "see also" references do not count: they may point at each other.
class CircularCrossReferenceCheck : public ScanCheck
{
public:
    bool Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems) override;

private:
    int NodeOf(const QString &heading);
    // Numbers the loops of the "see" graph: headings that reach each other share a number.
    void FindLoops();
    // Every heading from which following "see" references reaches heading.
    const QSet<int> &HeadingsReaching(int heading);

    QHash<QString, int> m_nodes; // heading path in comparison form -> node
    std::vector<std::vector<int>> m_targets; // node -> the targets of its "see" references
    std::vector<std::vector<int>> m_sources; // node -> the headings that refer to it
    std::vector<int> m_loop; // node -> its loop number
    QHash<int, QSet<int>> m_reaching; // main heading -> headings reaching it, as asked
};

} // namespace tav
