/*
 * Gives the acronym table its layout for the shared list-table code, and looks up the expansion
 * that an acronym's toolbar button types.
 */
#include "storage/AcronymData.h"

#include "storage/AppError.h"

namespace tav {

const QString AcronymData::TableName = QStringLiteral("Acronyms_60");

// The layout names the table and its key and value fields, limits keys to four characters that
// match without regard to case, stores edited keys in lower case, and holds the texts shown after
// an import and before duplicates are deleted.
AcronymData::AcronymData()
    : ListTable(Layout {
        .source = QStringLiteral("AcronymData"),
        .table = TableName,
        .keyField = QStringLiteral("Acronym"),
        .valueField = QStringLiteral("Expansion"),
        .keyLength = MaxAcronymLength,
        .caseSensitiveKeys = false,
        .lowerCaseEditedKeys = true,
        .importedNotice = QStringLiteral(" acronyms were imported."),
        .importErrorsNotice
        = QStringLiteral("Errors occured during importing of the acronyms. Please check the "
                         "acronyms for accuracy."),
        .duplicatesQuestion
        = QStringLiteral("The following acronyms are duplicates and will be deleted. Click OK to "
                         "delete them. Click Cancel to edit your acronyms."),
    })
{
}

QString AcronymData::LookupExpansion(const QString &acronym) const
{
    // The toolbar's button for adding an acronym is never an acronym itself.
    if (acronym.compare(QStringLiteral("<new acronym>"), Qt::CaseInsensitive) == 0)
        return {};
    // A table that cannot be read gives the same empty result as an acronym with no row, so
    // callers cannot tell the two apart.
    try {
        for (const Row &row : ReadRows(SortMode())) {
            // The first exact match ends the scan, so a later duplicate row is never returned.
            if (row.key == acronym)
                return row.value;
        }
    } catch (const AppError &) {
        // A table that cannot be read has no expansion to offer.
    }
    return {};
}

} // namespace tav
