#pragma once

namespace tav {

// Time spent on an index: counted once a second while it is open and the window is not
// minimised, and added to the index's stored total when it is closed.
struct ElapsedTime
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    void Tick();
    // Adds this time to a stored total, carrying seconds and minutes at 60.
    void AddTo(int &totalHours, int &totalMinutes, int &totalSeconds) const;

    bool operator==(const ElapsedTime &) const = default;
};

} // namespace tav
