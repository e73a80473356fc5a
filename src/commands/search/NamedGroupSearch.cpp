#include "commands/search/NamedGroupSearch.h"

#include "generation/NamedGroupStyle.h"
#include "storage/IndexData.h"

namespace tav {

SearchSettings NamedGroupSearch::Settings(const NamedGroupStyle &group)
{
    SearchSettings settings;
    settings.mode = PatternMatching::Mode::Patterns;
    settings.findWhat = group.Pattern;
    if (settings.findWhat.startsWith(u'+')) {
        settings.matchCase = true;
        settings.findWhat.remove(0, 1);
    }
    settings.fields.clear();
    const bool flags[] = { group.Main, group.Sub1, group.Sub2, group.Sub3, group.Page };
    for (int i = 0; i < 5; ++i) {
        if (flags[i])
            settings.fields.push_back(IndexData::ColMain + i);
    }
    return settings;
}

} // namespace tav
