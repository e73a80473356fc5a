/*
 * Turns an import request into a reader for its source kind, and checks before any entry is
 * imported that the source opens, is not empty and offers fields, showing the matching message
 * through the interaction when it does not. Open dispatches on the kind. The line formats go
 * through OpenLines, which probes the first line and rewinds, and then wrap the file in a reader
 * with a per-line parser; delimited text also reads its first records to build its default
 * mapping. The table kinds share ReadTable, which builds the mapping from the field names unless
 * the request brings one. The style's separators are handed to the parsers and readers.
 */
#include "exchange/ImportSourceOpener.h"

#include "exchange/AccessDatabase.h"
#include "exchange/CindexCharacters.h"
#include "exchange/CindexLineParser.h"
#include "exchange/CodePage.h"
#include "exchange/DbaseTable.h"
#include "exchange/DelimitedFieldList.h"
#include "exchange/DelimitedReader.h"
#include "exchange/LineReader.h"
#include "exchange/MacrexLineParser.h"
#include "exchange/TableReader.h"
#include "generation/IndexStyle.h"
#include "storage/Interaction.h"

namespace tav {

namespace {

const QString NoFieldsMessage
    = QStringLiteral("There are no fields in the selected file to import.");
const QString NamesOnlyMessage
    = QStringLiteral("The file you are trying to import holds only the field names of its first "
                     "line: there are no records to import.");
const QString EmptyFileMessage = QStringLiteral("The file you are trying to import is empty.");
const QString DbaseOpenMessage
    = QStringLiteral("Could not open selected import database. Possible causes are:\r\n"
                     "1. File was not a dbase file.\r\n"
                     "2. dBase import filter is incorrect version.\r\n\r\n"
                     "If the import file IS a dbase file then call for tech support.");
const QString NotAccessMessage = QStringLiteral(" The database you selected was not recognized "
                                                "as a MS Access database. Import cannot proceed.");
const QString TablesUnreadableMessage
    = QStringLiteral("The tables in the database could not be accessed. Import cannot proceed.");

} // namespace

// Importer also uses this for a source that fails after reading has begun, so both kinds of read
// failure look alike to the user.
QString ImportSourceOpener::ReadErrorMessage(const QString &description)
{
    return QStringLiteral("Import Error\r\n\r\n") + description
        + QStringLiteral("\r\nProcessing cannot continue.");
}

// Only references are kept, so style and ui must outlive the opener and every reader it returns
// that was built from them.
ImportSourceOpener::ImportSourceOpener(const IndexStyle &style, Interaction &ui)
    : m_style(style)
    , m_ui(ui)
{
}

void ImportSourceOpener::ShowError(const QString &text)
{
    m_ui.Message(text, QStringLiteral("Error"), Interaction::Icon::Critical);
}

std::unique_ptr<ImportReader> ImportSourceOpener::Open(
    ImportFileType::Kind kind, const ImportRequest &request)
{
    switch (kind) {
    case ImportFileType::Text:
        return OpenText(request);
    case ImportFileType::Cindex:
        return OpenCindex(request);
    case ImportFileType::Macrex:
        return OpenMacrex(request);
    case ImportFileType::Dbase:
    case ImportFileType::Version3:
        return OpenDbase(kind, request);
    case ImportFileType::Access:
        return OpenAccess(request);
    }
    // Reached only for a kind value outside the listed enumerators; nullptr is returned without
    // any message.
    return nullptr;
}

std::unique_ptr<LineFile> ImportSourceOpener::OpenLines(const QString &path)
{
    auto file = std::make_unique<LineFile>();
    QByteArray firstLine;
    // The first line is read only to tell an unusable file from a usable one. A false ReadLine
    // without Failed() is the end of the file, which leaves firstLine empty and falls through to
    // the empty-file notice, as a blank first line also does.
    if (!file->Open(path) || (!file->ReadLine(firstLine) && file->Failed())) {
        ShowError(ReadErrorMessage(file->ErrorString()));
        return nullptr;
    }
    if (firstLine.isEmpty()) {
        m_ui.Message(EmptyFileMessage, QStringLiteral("Notice"), Interaction::Icon::Information);
        return nullptr;
    }
    // The probe moved the position, so the reader built on this file would otherwise begin at the
    // second line.
    file->Rewind();
    return file;
}

std::unique_ptr<ImportReader> ImportSourceOpener::OpenText(const ImportRequest &request)
{
    std::unique_ptr<LineFile> file = OpenLines(request.path);
    if (!file)
        return nullptr;
    auto reader = std::make_unique<DelimitedReader>(std::move(file), request.format);
    QStringList firstRecord;
    // The first record is read here only to count and name the fields; after Rewind it is read
    // again. When NextRecord returns false without a failure, nothing is shown.
    if (!reader->NextRecord(firstRecord)) {
        ShowReadFailure(*reader);
        return nullptr;
    }
    const QStringList names = DelimitedFieldList::Names(firstRecord, request.firstLineHasNames);
    if (names.isEmpty()) {
        ShowError(NoFieldsMessage);
        return nullptr;
    }
    // The default mapping has one slot per field; with a names record, MatchNames adjusts it by
    // those names.
    FieldMapping mapping = FieldMapping::ForFieldCount(int(names.size()));
    if (request.firstLineHasNames) {
        mapping.MatchNames(names);
        QStringList record;
        // A names record needs at least one data record after it. For a one-line file "Main,Page"
        // with firstLineHasNames, this gives the names-only notice unless the read itself failed.
        if (!reader->NextRecord(record)) {
            if (!ShowReadFailure(*reader))
                m_ui.Message(
                    NamesOnlyMessage, QStringLiteral("Notice"), Interaction::Icon::Information);
            return nullptr;
        }
    }
    // A mapping given in the request replaces the default outright, name matching included; the
    // names are still needed above for the no-fields and names-only checks.
    if (request.mapping)
        mapping = *request.mapping;
    // Read again from the start, past the names when the first record holds them.
    reader->Rewind();
    // Skips the names record so that the mapping applies only to data; the result is not checked
    // because the same record was already read once.
    if (request.firstLineHasNames)
        reader->NextRecord(firstRecord);
    reader->SetMapping(mapping, m_style.VolumeSeparator);
    return reader;
}

bool ImportSourceOpener::ShowReadFailure(const ImportReader &reader)
{
    const std::optional<ReadFailure> failure = reader.Failure();
    if (failure)
        ShowError(ReadErrorMessage(failure->description));
    return failure.has_value();
}

// The parser accepts every line, so a reader of this kind stops only at the end of the file or on
// a read failure.
std::unique_ptr<ImportReader> ImportSourceOpener::OpenCindex(const ImportRequest &request)
{
    std::unique_ptr<LineFile> file = OpenLines(request.path);
    if (!file)
        return nullptr;
    return std::make_unique<LineReader>(
        std::move(file), [](QByteArrayView line, SourceEntry &entry) {
            entry = CindexLineParser::Parse(CindexCharacters::Decode(line));
            return true;
        });
}

std::unique_ptr<ImportReader> ImportSourceOpener::OpenMacrex(const ImportRequest &request)
{
    std::unique_ptr<LineFile> file = OpenLines(request.path);
    if (!file)
        return nullptr;
    // The entries of a backup are followed by lists of its own, each starting with "*" or
    // "?": the first such line after the entries have passed "a" ends them.
    return std::make_unique<LineReader>(std::move(file),
        [parser = MacrexLineParser(m_style.VolumeSeparator, m_style.ChapterSeparator),
            pastA = false](QByteArrayView bytes, SourceEntry &entry) mutable {
            const QString line = CodePage::DecodeText(bytes);
            // An empty line gives a null QChar, which is neither marker and does not sort after
            // 'a', so it leaves pastA unchanged and is parsed.
            const QChar first = line.isEmpty() ? QChar() : line[0].toLower();
            if (pastA && (first == u'*' || first == u'?'))
                return false;
            // The test is on the lowercased first character, so a line starting "B" or "c" sets
            // pastA; lines starting with "*" or "?" before that point are still parsed as entries.
            if (first > u'a')
                pastA = true;
            entry = parser.Parse(line);
            return true;
        });
}

std::unique_ptr<ImportReader> ImportSourceOpener::OpenDbase(
    ImportFileType::Kind kind, const ImportRequest &request)
{
    auto table = std::make_unique<DbaseTable>();
    // Every failure to open the table gives the same message; kind is passed on so that the
    // Version3 kind gets its own mapping.
    if (!table->Open(request.path)) {
        ShowError(DbaseOpenMessage);
        return nullptr;
    }
    return ReadTable(std::move(table), kind, request);
}

std::unique_ptr<ImportReader> ImportSourceOpener::OpenAccess(const ImportRequest &request)
{
    AccessDatabase database;
    switch (database.Open(request.path)) {
    case AccessDatabase::OpenResult::NotADatabase:
        ShowError(NotAccessMessage);
        return nullptr;
    case AccessDatabase::OpenResult::TablesUnreadable:
        ShowError(TablesUnreadableMessage);
        return nullptr;
    case AccessDatabase::OpenResult::Opened:
        break;
    }
    // A table named in the request is used as given; only an empty name makes the user choose.
    QString name = request.table;
    if (name.isEmpty()) {
        if (database.UserTables().isEmpty()) {
            ShowError(TablesUnreadableMessage);
            return nullptr;
        }
        const int chosen = m_ui.ChooseItem(QStringLiteral("Select Table"), database.UserTables());
        // A negative or out-of-range choice counts as cancelling: nullptr is returned with no
        // message.
        if (chosen < 0 || chosen >= database.UserTables().size())
            return nullptr;
        name = database.UserTables()[chosen];
    }
    std::unique_ptr<TableRows> rows = database.OpenTable(name);
    if (!rows) {
        ShowError(TablesUnreadableMessage);
        return nullptr;
    }
    return ReadTable(std::move(rows), ImportFileType::Access, request);
}

std::unique_ptr<ImportReader> ImportSourceOpener::ReadTable(
    std::unique_ptr<TableRows> rows, ImportFileType::Kind kind, const ImportRequest &request)
{
    const QStringList names = rows->FieldNames();
    if (names.isEmpty()) {
        ShowError(NoFieldsMessage);
        return nullptr;
    }
    const int count = int(names.size());
    // Only the Access kind then matches the field names; the other table kinds keep the positional
    // default unless the request brings a mapping.
    FieldMapping mapping = kind == ImportFileType::Version3 ? FieldMapping::ForVersion3(count)
                                                            : FieldMapping::ForFieldCount(count);
    if (kind == ImportFileType::Access)
        mapping.MatchNames(names);
    if (request.mapping)
        mapping = *request.mapping;
    return std::make_unique<TableReader>(std::move(rows), mapping, m_style.VolumeSeparator);
}

} // namespace tav
