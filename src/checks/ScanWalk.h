#pragma once

#include "checks/ScanRecord.h"
#include "storage/Interaction.h"

#include <QString>

#include <functional>
#include <vector>

namespace tav {

// One pass of a check over the records: shows its status text and gauge while it lives and
// tells, before each record, whether to go on.
class ScanWalk
{
public:
    ScanWalk(Interaction &ui, const QString &statusText, qint64 count);

    // False once the user has asked to cancel. position counts the records passed so far.
    bool Continue(qint64 position);
    // Walks records entry by entry: visit gets the bounds [first, end) of each run of records
    // with the same headings, which lie together in sorted order. False once cancelled.
    bool ForEachEntry(const std::vector<ScanRecord> &records,
        const std::function<void(size_t first, size_t end)> &visit);

private:
    // The gauge moves in steps, so that a million records do not repaint it a million times.
    static constexpr qint64 ProgressStep = 4096;

    Interaction &m_ui;
    BusyScope m_busy;
};

} // namespace tav
