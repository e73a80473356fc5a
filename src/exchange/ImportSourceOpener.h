#pragma once

#include "exchange/ImportReader.h"
#include "exchange/ImportRequest.h"
#include "exchange/LineFile.h"
#include "exchange/TableRows.h"

#include <memory>

namespace tav {

class Interaction;
struct IndexStyle;

// Opens the source of an import as a reader of its kind, with the field mapping settled.
// Every reason not to start is shown to the user with the message of that case.
class ImportSourceOpener
{
public:
    ImportSourceOpener(const IndexStyle &style, Interaction &ui);

    // "Import Error" with why the source could not be read.
    static QString ReadErrorMessage(const QString &description);

    // nullptr, after the message, when the import cannot start.
    std::unique_ptr<ImportReader> Open(ImportFileType::Kind kind, const ImportRequest &request);

private:
    std::unique_ptr<ImportReader> OpenText(const ImportRequest &request);
    std::unique_ptr<ImportReader> OpenCindex(const ImportRequest &request);
    std::unique_ptr<ImportReader> OpenMacrex(const ImportRequest &request);
    std::unique_ptr<ImportReader> OpenDbase(
        ImportFileType::Kind kind, const ImportRequest &request);
    std::unique_ptr<ImportReader> OpenAccess(const ImportRequest &request);
    // The file of a line format, its first line found not empty; nullptr after the message
    // when it cannot be read or its first line is empty.
    std::unique_ptr<LineFile> OpenLines(const QString &path);
    std::unique_ptr<ImportReader> ReadTable(
        std::unique_ptr<TableRows> rows, ImportFileType::Kind kind, const ImportRequest &request);
    void ShowError(const QString &text);
    // Shows why reader stopped when it failed; false when it only reached the end.
    bool ShowReadFailure(const ImportReader &reader);

    const IndexStyle &m_style;
    Interaction &m_ui;
};

} // namespace tav
