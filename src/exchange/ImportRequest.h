#pragma once

#include "exchange/DelimitedFormat.h"
#include "exchange/FieldMapping.h"
#include "exchange/ImportFileType.h"

#include <QString>

#include <optional>

namespace tav {

// What the import dialog settles before an import runs.
struct ImportRequest
{
    QString path;
    // Taken from the file's name when not given.
    std::optional<ImportFileType::Kind> kind;
    // Delimited text: the layout of its lines, and whether the first one names the fields.
    DelimitedFormat format;
    bool firstLineHasNames = false;
    // The default mapping of the source's fields when not given.
    std::optional<FieldMapping> mapping;
    // Access: the table to read; the user is asked when empty.
    QString table;
    // The index was made for this import: the blank record a new index starts with goes.
    bool indexCreatedForImport = false;
};

// How an import ended and what it added.
struct ImportOutcome
{
    enum class Status { NotStarted, Completed, Cancelled, Failed };

    Status status = Status::NotStarted;
    qint64 added = 0;
    // Rows of a table that could not be added (each logged).
    int errors = 0;
};

} // namespace tav
