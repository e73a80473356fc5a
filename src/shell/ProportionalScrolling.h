#pragma once

namespace tav {

class Interaction;
struct ProgramSettings;

// Proportional scrolling places a grid row by its position in the view, which the scroll
// bar cannot express beyond 32000 rows; above that the grid scrolls row by row instead.
class ProportionalScrolling
{
public:
    static constexpr int RecordLimit = 32000;

    // Switches proportional scrolling off, with a notice, the first time a view holds more
    // records than the limit while it is on. True when it was switched off.
    static bool CheckRecordCount(int recordCount, ProgramSettings &settings, Interaction &ui);
};

} // namespace tav
