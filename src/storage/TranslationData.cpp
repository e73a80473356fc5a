#include "storage/TranslationData.h"

#include "storage/AppError.h"
#include "storage/Errors.h"
#include "storage/SqlError.h"

namespace tav {

const QString TranslationData::TableName = QStringLiteral("Translations_60");

TranslationData::TranslationData()
    : ListTable(Layout {
        QStringLiteral("TranslationData"),
        TableName,
        QStringLiteral("Text"),
        QStringLiteral("Translation"),
        MaxValueLength,
        true,
        false,
        QStringLiteral(" translations were imported."),
        QStringLiteral("Errors occured during importing of the translations. Please check the "
                       "translations for accuracy."),
        QStringLiteral("The following translations are duplicates and will be deleted. Click "
                       "OK to delete them. Click Cancel to edit your translations."),
    })
{
}

QList<tav::Translation> TranslationData::TranslationList() const
{
    QList<tav::Translation> list;
    try {
        for (const Row &row : ReadRows(RecordOrder))
            list.append({ row.key, row.value });
    } catch (const SqlError &error) {
        throw AppError(Errors::ReadFailed, QStringLiteral("TranslationData"), error.Code());
    }
    return list;
}

} // namespace tav
