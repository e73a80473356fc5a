#pragma once

#include "ui/RecordsGridOwner.h"

#include <functional>

namespace tav {

// The records owner of the main window's grid, which also tells the window when a typed row
// became a new record, so the status bar's record count follows.
class NotifyingGridOwner : public RecordsGridOwner
{
public:
    NotifyingGridOwner(IndexData &view, std::function<void()> recordAdded);

    void AppendBlank() override;

private:
    std::function<void()> m_recordAdded;
};

} // namespace tav
