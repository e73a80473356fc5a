#pragma once

#include "storage/Interaction.h"

#include <QString>

#include <optional>

namespace tav {

// The kinds of file entries are imported from, told apart by the last three characters of
// the file's name.
class ImportFileType
{
public:
    enum Kind { Text, Version3, Cindex, Macrex, Dbase, Access };

    static std::optional<Kind> FromPath(const QString &path);
    // "Text", "TAV", "Cindex", "Macrex", "dBase", "Access".
    static QString Name(Kind kind);
    // Read line by line (and refused when the first line is empty), or table by table.
    static bool IsLineFormat(Kind kind) { return kind == Text || kind == Cindex || kind == Macrex; }
    // Records per transaction; 0 for the whole file in one.
    static int BatchSize(Kind kind);

    // The "Import File" dialog, starting in folder.
    static FileDialog Dialog(const QString &folder);
};

} // namespace tav
