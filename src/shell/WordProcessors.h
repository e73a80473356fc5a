#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tav {

// A word processor found on this system, with the command lines that open and print a
// document ("%1" stands for the file). An empty print command means the program cannot
// print from its command line.
struct WordProcessor
{
    QString name;
    QString openCommand;
    QString printCommand;

    friend bool operator==(const WordProcessor &, const WordProcessor &) = default;
};

// Finds the word processors that can take the generated index: LibreOffice Writer and
// AbiWord, in that order, each only when its program is installed.
class WordProcessors
{
public:
    // Looks in the folders of the program search path.
    static std::vector<WordProcessor> Detect();
    // Looks only in folders (for tests, which cannot rely on what is installed).
    static std::vector<WordProcessor> Detect(const QStringList &folders);
};

} // namespace tav
