#pragma once

namespace tav {

// What an engine result code says about an index file, so that the user is told what is
// wrong with it rather than a number.
struct DatabaseFault
{
    enum class Kind {
        Other,
        // Pages of the file cannot be read as they are; repair recovers what can be read.
        Damaged,
        // The file does not start as a database at all.
        NotADatabase,
        // Nothing more can be written to the disk; the file can still be read.
        DiskFull,
    };

    // code is an engine result code, extended or primary.
    static Kind Of(int code);
};

} // namespace tav
