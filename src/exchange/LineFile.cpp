#include "exchange/LineFile.h"

namespace tav {

bool LineFile::Open(const QString &path)
{
    m_file.setFileName(path);
    return m_file.open(QIODevice::ReadOnly);
}

bool LineFile::ReadLine(QByteArray &line)
{
    if (m_file.atEnd())
        return false;
    line = m_file.readLine(MaxLineLength);
    if (line.isEmpty())
        return false;
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

} // namespace tav
