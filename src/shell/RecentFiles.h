#pragma once

#include "shell/ProgramSettings.h"

#include <QList>
#include <QString>

namespace tav {

// The four indexes opened last, slot 1 the most recent, and their File menu entries.
class RecentFiles
{
public:
    using Slots = std::array<QString, ProgramSettings::RecentFileSlots>;
    static constexpr int MenuWidth = 40;

    struct MenuEntry
    {
        int slot; // 1 to 4
        QString caption;
        QString path;
    };

    // Puts path into slot 1: a listed path moves up from its slot, any other pushes the
    // others down and the oldest out.
    static void Add(Slots &files, const QString &path);
    // "&" slot " " and the shortened path, for the slots that are filled; while no index is
    // open the paths are shown relative to the indexes folder.
    static QList<MenuEntry> MenuEntries(
        const Slots &files, bool indexOpen, const QString &indexesFolder);
};

} // namespace tav
