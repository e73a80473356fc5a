#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// The rows of a table of another program (a dBase file, a table of an Access database), as
// text: every value converted to text, an empty value as an empty text.
class TableRows
{
public:
    virtual ~TableRows() = default;

    virtual QStringList FieldNames() const = 0;
    virtual qint64 RowCount() const = 0;
    // The next row; false after the last one.
    virtual bool NextRow(QStringList &row) = 0;
    // Rows read so far.
    virtual qint64 RowsRead() const = 0;
};

} // namespace tav
