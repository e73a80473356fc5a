#pragma once

#include <QString>

namespace tav {

// The program's numbered error codes and their messages.
namespace Errors {

enum Code : int {
    InvalidCharacterCode = 1000,
    CannotOpenDatabase = 1001,
    DuplicateAcronym = 1002,
    ChangeFailed = 1003,
    ReadFailed = 1005,
    WriteFailed = 1006,
    AppendFailed = 1007,
    BadBookmark = 1008,
    CannotOpenAcronymTable = 1009,
    NoFieldCount = 1010,
    NoFieldName = 1011,
    NoFieldType = 1012,
    NoLastModified = 1013,
    CannotOpenDynaset = 1014,
    CannotCreateIndex = 1015,
    CannotCreateTable = 1016,
    AutoCompleteNotOpen = 1017,
    AutoCompleteAddFailed = 1018,
    SectionNotFound = 1030,
    EntryNotFound = 1031,
    ConfigUpdateFailed = 1032,
    ConfigReadFailed = 1033,
    ConfigSaveFailed = 1034,
    NoConfigOpen = 1035,
};

// The message of a code; an unassigned code yields an empty text (the program then shows
// UndeterminedMessage()).
QString Message(int code);
QString UndeterminedMessage();

} // namespace Errors
} // namespace tav
