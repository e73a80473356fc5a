#pragma once

#include "exchange/SourceEntry.h"

#include <QString>

#include <optional>

namespace tav {

// Why a source could not be read to its end: a number and a description for the message.
struct ReadFailure
{
    int code = 0;
    QString description;
};

// The entries of an import source, one at a time, with how far it has been read.
class ImportReader
{
public:
    virtual ~ImportReader() = default;

    // The next entry; false at the end of the source or when reading failed.
    virtual bool Next(SourceEntry &entry) = 0;
    // Progress: Position out of Size, in the source's own units (bytes or rows).
    virtual qint64 Position() const = 0;
    virtual qint64 Size() const = 0;
    // Set when Next stopped on a failure of the source rather than at its end.
    virtual std::optional<ReadFailure> Failure() const = 0;
};

} // namespace tav
