/*
 * Builds the field list offered for mapping from a file's first record.
 */
#include "exchange/DelimitedFieldList.h"

namespace tav {

QStringList DelimitedFieldList::Names(const QStringList &firstRecord, bool namesFromRecord)
{
    QStringList texts = firstRecord.mid(0, MaxFields);
    // The record ["a", "", "b", "", ""] keeps ["a", "", "b"]. Without names from the record, that
    // gives "Field 1" to "Field 3".
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    if (namesFromRecord)
        return texts;
    QStringList names;
    for (qsizetype i = 1; i <= texts.size(); ++i)
        names.append(QStringLiteral("Field %1").arg(i));
    return names;
}

} // namespace tav
