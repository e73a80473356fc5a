#pragma once

namespace tav {

class Interaction;
struct ProgramSettings;

// Proportional scrolling cannot follow more than 32000 records, so the first time a view
// holds more, the user is told and the option is switched off.
class RecordCountNotice
{
public:
    static constexpr int Limit = 32000;

    // True when the notice was shown (and the setting switched off).
    static bool Check(int recordCount, ProgramSettings &settings, Interaction &ui);
};

} // namespace tav
