/*
 * Opens the log in the source's folder, truncating any earlier one. Each line is appended in UTF-8
 * with CR LF and flushed at once.
 */
#include "exchange/ImportLogFile.h"

#include <QDir>
#include <QFileInfo>

namespace tav {

bool ImportLogFile::Create(const QString &sourcePath, const QString &fileName)
{
    m_file.setFileName(QFileInfo(sourcePath).absoluteDir().filePath(fileName));
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void ImportLogFile::WriteLine(const QString &line)
{
    // Lines written before a successful Create are dropped.
    if (!m_file.isOpen())
        return;
    m_file.write((line + QStringLiteral("\r\n")).toUtf8());
    m_file.flush();
}

} // namespace tav
