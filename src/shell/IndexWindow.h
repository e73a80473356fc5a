#pragma once

#include "shell/GridLayout.h"

namespace tav {

// The main window as the file commands see it: they commit its grid before they read or
// replace the records, record its grid layout when an index closes, and tell it when an
// index has been opened or closed, so it can rebuild its grid, preview, toolbars, menus and
// captions. Replaced records it hears from the session's signal.
class IndexWindow
{
public:
    virtual ~IndexWindow() = default;

    virtual void CommitGrid() = 0;
    virtual GridLayout::State GridState() = 0;
    virtual void IndexOpened() = 0;
    virtual void IndexClosed() = 0;
};

} // namespace tav
