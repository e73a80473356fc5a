#pragma once

#include "exchange/DelimitedFormat.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tav {

// The fields a delimited text file offers for mapping, read from its first line: as many as
// up to the last non-empty one of the first 50, named by the line's own texts or by
// position.
class DelimitedFieldList
{
public:
    static constexpr int MaxFields = 50;

    // namesFromLine: the line holds field names, or its contents are to be shown. Empty when
    // the line has no non-empty field.
    static QStringList Names(
        QStringView firstLine, const DelimitedFormat &format, bool namesFromLine);
};

} // namespace tav
