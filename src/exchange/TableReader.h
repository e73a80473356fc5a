#pragma once

#include "exchange/FieldMapping.h"
#include "exchange/ImportReader.h"
#include "exchange/TableRows.h"

#include <memory>

namespace tav {

// The entries of a table: one entry a row, its fields chosen by a mapping.
class TableReader : public ImportReader
{
public:
    TableReader(std::unique_ptr<TableRows> rows, FieldMapping mapping, QString volumeSeparator);

    bool Next(SourceEntry &entry) override;
    qint64 Position() const override { return m_rows->RowsRead(); }
    qint64 Size() const override { return m_rows->RowCount(); }
    std::optional<ReadFailure> Failure() const override { return std::nullopt; }

private:
    std::unique_ptr<TableRows> m_rows;
    FieldMapping m_mapping;
    QString m_volumeSeparator;
    QStringList m_row;
};

} // namespace tav
