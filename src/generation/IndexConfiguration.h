#pragma once

#include <QString>

#include <memory>

namespace tav {

class Configuration;
class Database;
class Interaction;
struct IndexStyle;

// Reads and writes the whole index style of an index in one pass, through the configuration
// store opened on the index's "Index_Configuration" table. Templates use the same two
// operations on their own database.
class IndexConfiguration
{
public:
    static QString TableName(); // "Index_Configuration"
    static QString FieldName(); // "Data"

    explicit IndexConfiguration(Configuration &store);

    // Reads every key into style; missing keys get (and are stored with) their defaults. One
    // key that cannot be read never stops the pass: a value that does not convert keeps the
    // default, a failing read keeps the previous value, and the first failure is reported
    // once at the end. False, with a warning and style untouched, when the store cannot be
    // opened.
    bool Load(const std::shared_ptr<Database> &db, IndexStyle &style, Interaction &ui);
    // The same for an index of version 5, whose keys differ; the caller then saves the style
    // with the current keys.
    bool LoadVersion5(const std::shared_ptr<Database> &db, IndexStyle &style, Interaction &ui);
    // Writes every key, section by section. False, silently, when the store cannot be opened;
    // a failure to write the text back raises AppError.
    bool Save(const std::shared_ptr<Database> &db, const IndexStyle &style);

private:
    template <typename ReadKeys>
    bool LoadWith(const std::shared_ptr<Database> &db, Interaction &ui, ReadKeys readKeys);
    bool Open(const std::shared_ptr<Database> &db);

    Configuration &m_store;
};

} // namespace tav
