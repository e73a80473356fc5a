#pragma once

namespace tav {

// The hourglass while records are walked, for as long as the object lives: a failure that
// ends the walk early must not leave it on.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace tav
