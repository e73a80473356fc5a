#pragma once

#include "storage/Interaction.h"

#include <QString>

namespace tav {

// One pass of a check over the records: shows its status text and gauge while it lives and
// tells, before each record, whether to go on.
class ScanWalk
{
public:
    ScanWalk(Interaction &ui, const QString &statusText, qint64 count);

    // False once the user has asked to cancel. position counts the records passed so far.
    bool Continue(qint64 position);

private:
    // The gauge moves in steps, so that a million records do not repaint it a million times.
    static constexpr qint64 ProgressStep = 4096;

    Interaction &m_ui;
    BusyScope m_busy;
};

} // namespace tav
