#pragma once

#include <QString>

namespace tav {

class Interaction;

// Repairs an index file that is not open: every row that can still be read goes into a new
// file, which then takes the old one's place. A file with unreadable parts is kept beside
// the repaired one under the name "<name> (damaged).<extension>", so nothing the repair
// could not read is thrown away.
class IndexRepair
{
public:
    // Shows "Repairing..." while it works and tells the user the outcome; false when the
    // repair failed or was cancelled, and the file is then as it was.
    static bool RepairFile(const QString &path, Interaction &ui);

    // The name under which a damaged original is kept: the first that is free.
    static QString DamagedCopyPath(const QString &path);
};

} // namespace tav
