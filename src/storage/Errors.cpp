/*
 * Turns the numbered codes of Errors.h into the text shown to the user. A number without a case of
 * its own reaches the default and gives an empty text. This covers numbers between assigned codes,
 * such as 1004 or 1019 to 1029, and numbers outside the enum.
 */
#include "storage/Errors.h"

namespace tav::Errors {

// Takes an int rather than Code, so any number can be passed in, including a code that came from
// elsewhere.
QString Message(int code)
{
    switch (code) {
    case InvalidCharacterCode:
        return QStringLiteral("Invalid 3 digit character code encountered.\n\n"
                              "Character codes must have three digits.");
    case CannotOpenDatabase:
        // The parenthesised prefix is part of the text the user reads. It is not separate data, so
        // it cannot be stripped off by the caller.
        return QStringLiteral("(Acronyms) Unable to open index database.");
    case DuplicateAcronym:
        return QStringLiteral(
            "(Acronyms) Requested edit would have resulted in a duplicate Acronym.");
    case ChangeFailed:
        return QStringLiteral("(Acronyms) Change failed.");
    case ReadFailed:
        return QStringLiteral("(Acronyms) Read failed.");
    case WriteFailed:
        return QStringLiteral("(Acronyms) Write failed.");
    case AppendFailed:
        return QStringLiteral("(Acronyms) Append Failed.");
    case BadBookmark:
        return QStringLiteral("(Acronyms) The bookmark was bad or no longer exists.");
    case CannotOpenAcronymTable:
        return QStringLiteral("(Acronyms) Could not open acronym table.");
    case NoFieldCount:
        return QStringLiteral("(Acronyms) Could not determine field count.");
    case NoFieldName:
        return QStringLiteral("(Acronyms) Could not determine field name.");
    case NoFieldType:
        return QStringLiteral("(Acronyms) Could not determine field type.");
    case NoLastModified:
        return QStringLiteral("(Acronyms) Could not seek last modified record.");
    case CannotOpenDynaset:
        return QStringLiteral("(Acronyms) Could not open dynaset.");
    case CannotCreateIndex:
        return QStringLiteral("(FileManagement) Attempt to create a new index failed.");
    case CannotCreateTable:
        return QStringLiteral("(IndexData) Attempt to create a new table failed.");
    case AutoCompleteNotOpen:
        return QStringLiteral(
            "(AutoComplete) AutoComplete Table has not been opened or is no longer valid.");
    case AutoCompleteAddFailed:
        return QStringLiteral("(AutoComplete) Attempt to add AutoComplete entry failed.");
    case SectionNotFound:
        return QStringLiteral("Requested section was not found");
    case EntryNotFound:
        return QStringLiteral("Requested entry was not found");
    case ConfigUpdateFailed:
        return QStringLiteral("An error occured while updating the configuration  file");
    case ConfigReadFailed:
        return QStringLiteral("An error occured while reading the configuration  file");
    case ConfigSaveFailed:
        return QStringLiteral("An error occurred while saving the configuration file");
    case NoConfigOpen:
        return QStringLiteral("No configuration file is open");
    // An empty QString and not a generic text: the empty result is the only thing that tells an
    // unassigned code apart from an assigned one.
    default:
        return {};
    }
}

// Fixed wording that carries no code. It is the text for failures that have no numbered message.
QString UndeterminedMessage()
{
    return QStringLiteral("An undetermined application error has occured. If this problem "
                          "persists, please seek technical assistance.");
}

} // namespace tav::Errors
