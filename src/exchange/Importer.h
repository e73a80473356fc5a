#pragma once

#include "exchange/ImportRequest.h"

namespace tav {

class ImportLogFile;
class ImportReader;
class ImportWriter;
class IndexData;
class Interaction;
struct IndexStyle;

// Adds the entries of a file of another program, or of a table, to an open index: opens the
// source, runs its reader to the end or until the user cancels, logs what it had to shorten
// ("TAVError.log") and, for tables, the rows it could not add ("imp_err.txt") beside the
// source, and tells the user how it went. One object serves the whole run of the program:
// the notice about shortened fields is shown only the first time.
class Importer
{
public:
    explicit Importer(Interaction &ui);

    // The user is reached through ui from now on (an import shown in its own dialog).
    void SetInteraction(Interaction &ui) { m_ui = &ui; }

    ImportOutcome Run(IndexData &index, const IndexStyle &style, const ImportRequest &request);

private:
    // Why an import stopped short.
    struct Failure
    {
        int code = 0;
        QString description;
    };

    void ReadAll(ImportReader &reader, ImportWriter &writer, bool logRowErrors,
        ImportLogFile &rowErrors, ImportOutcome &outcome, Failure &failure);
    // Names the log by its full path, as the file is really called.
    void ReportShortenedFields(const QString &logPath);
    void ReportOutcome(
        const ImportOutcome &outcome, const Failure &failure, const ImportLogFile &rowErrors);
    static void RemoveBlankFirstRecord(IndexData &index);

    Interaction *m_ui;
    bool m_shortenedFieldsReported = false;
};

} // namespace tav
