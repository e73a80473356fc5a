#pragma once

#include <QFile>
#include <QString>

namespace tav {

// A log an import writes beside its source: created empty when the import starts, one line
// (CR LF, UTF-8) per event, each written through at once so that the log is complete
// however the import ends.
class ImportLogFile
{
public:
    // The log of that name in the folder of sourcePath; false when it cannot be created.
    bool Create(const QString &sourcePath, const QString &fileName);
    void WriteLine(const QString &line);

    QString Path() const { return m_file.fileName(); }
    bool IsOpen() const { return m_file.isOpen(); }

private:
    QFile m_file;
};

} // namespace tav
