#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace tav {

class Database;

// The records table of an index of version 5, "TAV Index v50", read in the order the records
// were entered; the old file is only ever read.
class Version5Records
{
public:
    static QString TableName(); // "TAV Index v50"
    // Topic, Sub1, Sub2, Sub3 and Page of one record, as stored.
    using Texts = std::array<QString, 5>;

    // Opens the file at path read-only; throws SqlError when it cannot be opened.
    explicit Version5Records(const QString &path);

    qint64 Count();
    // Calls visit with the texts of every record in entry order; stops, returning false, when
    // visit returns false. Throws SqlError when the table cannot be read.
    bool ForEach(const std::function<bool(const Texts &)> &visit);

private:
    std::shared_ptr<Database> m_db;
};

} // namespace tav
