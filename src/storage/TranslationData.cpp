/*
 * Sets up the translation table as a list table keyed by the case-sensitive Text, with Translation
 * as the value, and turns its rows into the translation pairs the sort settings use.
 */
#include "storage/TranslationData.h"

namespace tav {

const QString TranslationData::TableName = QStringLiteral("Translations_60");

TranslationData::TranslationData()
    : ListTable(Layout {
        .source = QStringLiteral("TranslationData"),
        .table = TableName,
        .keyField = QStringLiteral("Text"),
        .valueField = QStringLiteral("Translation"),
        .keyLength = MaxValueLength,
        .caseSensitiveKeys = true,
        .lowerCaseEditedKeys = false,
        .importedNotice = QStringLiteral(" translations were imported."),
        .importErrorsNotice
        = QStringLiteral("Errors occured during importing of the translations. Please check the "
                         "translations for accuracy."),
        .duplicatesQuestion
        = QStringLiteral("The following translations are duplicates and will be deleted. Click "
                         "OK to delete them. Click Cancel to edit your translations."),
    })
{
}

// Reads the rows in RecordOrder, so the list keeps the order the rows were entered in. Each row's
// key becomes the text and its value becomes the translation.
QList<tav::Translation> TranslationData::TranslationList() const
{
    QList<tav::Translation> list;
    for (const Row &row : ReadRows(RecordOrder))
        list.append({ row.key, row.value });
    return list;
}

} // namespace tav
