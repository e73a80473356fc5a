/*
 * Turns a named group's pattern and field flags into settings in pattern mode, adding flagged
 * field i as ColMain + i; every other setting keeps its default.
 */
#include "commands/search/NamedGroupSearch.h"

#include "generation/NamedGroupStyle.h"
#include "shell/NamedGroups.h"
#include "storage/IndexData.h"

namespace tav {

SearchSettings NamedGroupSearch::Settings(const NamedGroupStyle &group)
{
    SearchSettings settings;
    settings.mode = PatternMatching::Mode::Patterns;
    settings.findWhat = group.Pattern;
    // "+Smith" becomes "Smith", matched in its letter case.
    if (settings.findWhat.startsWith(u'+')) {
        settings.matchCase = true;
        settings.findWhat.remove(0, 1);
    }
    // The default field list is cleared, so a group that flags no field searches none.
    settings.fields.clear();
    const auto flags = NamedGroups::FlagsOf(group);
    for (int i = 0; i < NamedGroups::FieldCount; ++i) {
        if (flags[size_t(i)])
            settings.fields.push_back(IndexData::ColMain + i);
    }
    return settings;
}

} // namespace tav
