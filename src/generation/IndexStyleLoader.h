#pragma once

#include <memory>

namespace tav {

class Configuration;
class Database;
class Interaction;
class Sorting;
struct IndexStyle;

// Loads the style of an open index and sets up the sort-key builder from it and from the
// index's translation table: what opening an index does before any key is built.
class IndexStyleLoader
{
public:
    // False, with the store's warning shown and the defaults kept, when the configuration
    // could not be read; the sort-key builder is set up either way.
    static bool LoadAndApply(const std::shared_ptr<Database> &db, Configuration &store,
        IndexStyle &style, Sorting &sorting, Interaction &ui);
    // Sets the sort-key builder up from style and the translation table of db.
    static void Apply(
        const std::shared_ptr<Database> &db, const IndexStyle &style, Sorting &sorting);
};

} // namespace tav
