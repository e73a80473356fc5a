/*
 * Maps the end of a file name to an import kind and supplies each kind's display name, its
 * transaction batch size and the import dialog.
 */
#include "exchange/ImportFileType.h"

namespace tav {

std::optional<ImportFileType::Kind> ImportFileType::FromPath(const QString &path)
{
    // Only the last three characters count, with no dot required, so any name ending in "txt" is
    // text. Lower-casing lets "CSV" match.
    const QString extension = path.right(3).toLower();
    if (extension == u"txt" || extension == u"csv" || extension == u"tsv")
        return Text;
    if (extension == u"idx")
        return Version3;
    if (extension == u"dat")
        return Cindex;
    if (extension == u"mbk")
        return Macrex;
    if (extension == u"dbf")
        return Dbase;
    if (extension == u"mdb")
        return Access;
    return std::nullopt;
}

QString ImportFileType::Name(Kind kind)
{
    switch (kind) {
    case Text:
        return QStringLiteral("Text");
    case Version3:
        return QStringLiteral("TAV");
    case Cindex:
        return QStringLiteral("Cindex");
    case Macrex:
        return QStringLiteral("Macrex");
    case Dbase:
        return QStringLiteral("dBase");
    case Access:
        return QStringLiteral("Access");
    }
    // Reached only for a value outside the enum.
    return {};
}

int ImportFileType::BatchSize(Kind kind)
{
    switch (kind) {
    case Cindex:
        // 0 puts the whole file in one transaction.
        return 0;
    case Text:
        // Delimited files are the large ones; commits of this size keep a million lines
        // from waiting on thousands of disk flushes.
        return 2000;
    default:
        return 100;
    }
}

FileDialog ImportFileType::Dialog(const QString &folder)
{
    FileDialog choice;
    choice.title = QStringLiteral("Import File");
    // Each filter is a "description|patterns" pair, and ";" separates the patterns of one pair.
    choice.filter = QStringLiteral(
        "Text Delimited (*.txt;*.csv;*.tsv)|*.txt;*.csv;*.tsv|TAV Index v3.x (*.idx)|*.idx|"
        "Cindex (*.dat)|*.dat|Macrex (*.mbk)|*.mbk|"
        "dBase (*.dbf)|*.dbf|MS Access (*.mdb)|*.mdb");
    choice.defaultExtension = QStringLiteral("txt");
    choice.folder = folder;
    return choice;
}

} // namespace tav
