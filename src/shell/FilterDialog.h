#pragma once

#include "shell/FilterSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tav {

// The logic of the Filter dialog: the texts of its controls and the checks its OK button
// makes. Clear gives a default FilterSettings; OK hands the settings to ViewFilter.
class FilterDialog
{
public:
    struct Problem
    {
        QString text;
        QString title;
    };

    // The entries of the list of how unfiltered records are treated, Shown first.
    static QStringList UnfilteredChoices();
    // The six check boxes, which read "Hide ..." while unfiltered records are shown and
    // "Show ..." while they are hidden.
    static QStringList CheckBoxCaptions(int unfiltered);
    // Why the settings cannot be applied, in the order the dialog checks; nothing when they
    // can.
    static std::optional<Problem> Check(const FilterSettings &settings);
};

} // namespace tav
