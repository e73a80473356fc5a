#pragma once

#include "exchange/TableRows.h"

#include <QString>

#include <memory>

class QTemporaryDir;

namespace tav {

// A dBase table read through shapelib. The header is checked against the file before the
// library reads it: a header that claims more rows than the file holds is read as far as the
// file goes, one whose lengths cannot describe any table is refused. Rows marked deleted
// are passed over.
class DbaseTable : public TableRows
{
public:
    DbaseTable();
    ~DbaseTable() override;
    DbaseTable(const DbaseTable &) = delete;
    DbaseTable &operator=(const DbaseTable &) = delete;

    // False when the file is no dBase table (one without fields opens, and has none). Any extension
    // serves: the library itself insists on ".dbf", so another file is read through a private copy
    // under that name.
    bool Open(const QString &path);

    QStringList FieldNames() const override;
    qint64 RowCount() const override { return m_rowCount; }
    bool NextRow(QStringList &row) override;
    qint64 RowsRead() const override { return m_nextRow; }

private:
    QString Decode(const char *value) const;

    struct OpenFile; // the library's handle, closed with it
    std::unique_ptr<OpenFile> m_file;
    std::unique_ptr<QTemporaryDir> m_copyFolder;
    qint64 m_rowCount = 0;
    qint64 m_nextRow = 0;
    int m_fieldCount = 0;
    bool m_dosCharacters = false;
};

} // namespace tav
