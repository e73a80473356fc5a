#include "shell/WordProcessors.h"

#include <QStandardPaths>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// The first of the program names found, as a quoted path so that a folder with blanks in
// its name stays one argument when the command line is split.
QString FindProgram(const QStringList &names, const QStringList &folders)
{
    for (const QString &name : names) {
        const QString path = QStandardPaths::findExecutable(name, folders);
        if (!path.isEmpty())
            return u"\""_s + path + u"\""_s;
    }
    return {};
}

} // namespace

std::vector<WordProcessor> WordProcessors::Detect()
{
    return Detect({});
}

std::vector<WordProcessor> WordProcessors::Detect(const QStringList &folders)
{
    std::vector<WordProcessor> found;
    // lowriter is Writer's own starter; the office suite's starters need --writer.
    if (const QString writer = FindProgram({ u"lowriter"_s }, folders); !writer.isEmpty())
        found.push_back(
            { u"LibreOffice Writer"_s, writer + u" \"%1\""_s, writer + u" -p \"%1\""_s });
    else if (const QString office = FindProgram({ u"libreoffice"_s, u"soffice"_s }, folders);
             !office.isEmpty())
        found.push_back(
            { u"LibreOffice Writer"_s, office + u" --writer \"%1\""_s, office + u" -p \"%1\""_s });
    if (const QString abiword = FindProgram({ u"abiword"_s }, folders); !abiword.isEmpty())
        found.push_back({ u"AbiWord"_s, abiword + u" \"%1\""_s, QString() });
    return found;
}

} // namespace tav
