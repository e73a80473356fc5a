#pragma once

namespace tav {

class IndexFiles;

// The snapshot of the open index, a text copy of every record beside it, and the revert
// that puts those records back.
class Snapshots
{
public:
    explicit Snapshots(IndexFiles &files);

    // Writes the snapshot, replacing an older one only once the new one is complete.
    bool Snapshot();
    // After asking, replaces every record with those of the snapshot in one step: a failure
    // or a cancel leaves the records as they were. Nothing happens without a snapshot.
    bool Revert();

private:
    IndexFiles &m_files;
};

} // namespace tav
