/*
 * Gives a field's shown text: formatting codes stripped, then ", , " collapsed repeatedly until
 * none remains.
 */
#include "checks/ScanCheck.h"

#include "text/TAVFormat.h"

namespace tav {

QString ScanCheck::ShownText(const QString &text)
{
    QString shown = TAVFormat::RemoveAllCodes(text);
    while (shown.contains(QStringLiteral(", , ")))
        shown.replace(QStringLiteral(", , "), QStringLiteral(", "));
    return shown;
}

} // namespace tav
