#pragma once

#include <QString>

namespace tav::bench {

// Figures for the view commands on a filled index, made as the program makes them (through
// an open index's session): switching between the three orders, the groups and the filter.
class ViewBench
{
public:
    // The index at path is opened in a session whose settings file lives in scratchFolder.
    static void Run(const QString &path, const QString &scratchFolder);
};

} // namespace tav::bench
