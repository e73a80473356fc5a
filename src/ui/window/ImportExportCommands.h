#pragma once

#include "exchange/Importer.h"

#include <QString>

class QWidget;

namespace tav {

class IndexFiles;
class IndexSession;
class Interaction;
struct ImportRequest;

// File > Import and File > Export in the window. An import adds to the open index, or to a
// new one made for it, as one step of the undo history; one that stops short leaves the
// user the choice of keeping what it read so far or nothing, and a new index it brought
// nothing into is removed again. An export writes the records of the view.
class ImportExportCommands
{
public:
    ImportExportCommands(IndexFiles &files, QWidget *dialogParent);

    // True when records were added.
    bool Import();
    void Export();

private:
    // Runs one import settled in the mapping dialog; true when records were kept.
    bool RunImport(const ImportRequest &request, Interaction &progress);

    IndexFiles &m_files;
    QWidget *m_dialogParent;
    // Lives as long as the program: it tells of shortened fields only once.
    Importer m_importer;
};

} // namespace tav
