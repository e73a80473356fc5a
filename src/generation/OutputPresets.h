#pragma once

#include <QString>
#include <QStringList>

namespace tav {

struct OutputCodes;

// The output formats of the output-format list: the code set and file extension each one
// fills in, and the "<Custom>" set the user keeps in UserCodes.
class OutputPresets
{
public:
    // The list texts of the OutputPreset values 0 to 9.
    static QStringList Names();
    // The OutputPreset value of a list text, ignoring case; -1 when there is none.
    static int Find(const QString &name);
    // Chooses a preset as the output-format list does: the code fields and the extension
    // become those of the preset (codes it does not list are emptied) and PresetCode its
    // number. Leaving "<Custom>" first keeps the edited codes in UserCodes, and choosing
    // "<Custom>" fills the fields from there. False, changing nothing, for an unknown number.
    static bool Apply(OutputCodes &codes, int preset);
};

} // namespace tav
