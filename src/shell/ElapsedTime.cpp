/*
 * Counts time on an index a second at a time; AddTo carries seconds above 59 into minutes and
 * minutes above 59 into hours.
 */
#include "shell/ElapsedTime.h"

namespace tav {

void ElapsedTime::Tick()
{
    const ElapsedTime second { 0, 0, 1 };
    second.AddTo(hours, minutes, seconds);
}

void ElapsedTime::AddTo(int &totalHours, int &totalMinutes, int &totalSeconds) const
{
    // For 0:59:59 plus one second: seconds 60 become minute 60 and 0, minutes become hour 1 and 0.
    totalSeconds += seconds;
    totalMinutes += minutes + totalSeconds / 60;
    totalSeconds %= 60;
    totalHours += hours + totalMinutes / 60;
    totalMinutes %= 60;
}

} // namespace tav
