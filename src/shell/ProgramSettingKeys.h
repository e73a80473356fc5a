#pragma once

#include "shell/ProgramSettingKey.h"

#include <vector>

namespace tav {

// The entries of the program settings file in the order they are read and written.
class ProgramSettingKeys
{
public:
    static const std::vector<ProgramSettingKey> &All();
    // False for the entries only the preparation of the user folders writes ("Initialized",
    // "My Documents"); saving the settings leaves them as they are.
    static bool SavedWithSettings(const ProgramSettingKey &key);
};

} // namespace tav
