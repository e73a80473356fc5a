#pragma once

#include <QStringList>

namespace tav {

// The fields a delimited text file offers for mapping, read from its first record: as many
// as up to the last non-empty one of the first 50, named by the record's own texts or by
// position.
class DelimitedFieldList
{
public:
    static constexpr int MaxFields = 50;

    // namesFromRecord: the record holds field names, or its contents are to be shown. Empty
    // when the record has no non-empty field.
    static QStringList Names(const QStringList &firstRecord, bool namesFromRecord);
};

} // namespace tav
