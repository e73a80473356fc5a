/*
 * Reads a table's entries: each row from TableRows passes through the field mapping, with the
 * volume separator, into one entry.
 */
#include "exchange/TableReader.h"

#include <utility>

namespace tav {

TableReader::TableReader(
    std::unique_ptr<TableRows> rows, FieldMapping mapping, QString volumeSeparator)
    : m_rows(std::move(rows))
    , m_mapping(mapping)
    , m_volumeSeparator(std::move(volumeSeparator))
{
}

bool TableReader::Next(SourceEntry &entry)
{
    if (!m_rows->NextRow(m_row))
        return false;
    entry = m_mapping.Apply(m_row, m_volumeSeparator);
    return true;
}

} // namespace tav
