#pragma once

#include "exchange/ExportOptions.h"
#include "text/SortSettings.h"

#include <QList>
#include <QString>

namespace tav {

class IndexData;
class Interaction;
struct IndexStyle;

// How an export ended.
struct ExportOutcome
{
    enum class Status { NotStarted, Written, Cancelled, Failed };

    Status status = Status::NotStarted;
    qint64 records = 0;
    QString error; // why the file could not be written
};

// Writes the records of a view, in the view's order and under its filter, to a delimited
// text, CINDEX or MACREX file, one line per record (CR LF). Text and MACREX files are
// written in UTF-8, CINDEX files in their code page. The file appears whole or not at all:
// it is written beside the target and replaces it only when complete, so a failed or
// cancelled export leaves an earlier file of that name as it was.
class Exporter
{
public:
    explicit Exporter(Interaction &ui);

    // path empty: asked for with the format's save dialog, starting in folder. Delimited
    // text written to a ".tsv" file is separated by tabs whatever the delimiter. The view
    // returns to its current record afterwards.
    ExportOutcome Run(IndexData &view, ExportOptions options, const IndexStyle &style,
        const QList<Translation> &translations, QString path, const QString &folder = {});

private:
    Interaction &m_ui;
};

} // namespace tav
