/*
 * Loads an open index's style from the configuration store, then sets the sort-key builder up from
 * that style and from the database's translation table.
 */
#include "generation/IndexStyleLoader.h"

#include "generation/IndexConfiguration.h"
#include "generation/IndexStyle.h"
#include "generation/StyleApplier.h"
#include "storage/Database.h"
#include "storage/TranslationData.h"
#include "text/Sorting.h"

namespace tav {

bool IndexStyleLoader::LoadAndApply(const std::shared_ptr<Database> &db, Configuration &store,
    IndexStyle &style, Sorting &sorting, Interaction &ui)
{
    IndexConfiguration configuration(store);
    const bool loaded = configuration.Load(db, style, ui);
    // Runs even when loading failed, so sorting matches whatever the style then holds.
    Apply(db, style, sorting);
    return loaded;
}

void IndexStyleLoader::Apply(
    const std::shared_ptr<Database> &db, const IndexStyle &style, Sorting &sorting)
{
    StyleApplier::ApplyToSorting(style, sorting);
    TranslationData translations;
    translations.SetDatabaseName(db->Path());
    // The translation list is written into a copy of the current settings, so everything
    // ApplyToSorting set is kept.
    SortSettings settings = sorting.Settings();
    settings.translations = translations.TranslationList();
    sorting.SetSettings(settings);
}

} // namespace tav
