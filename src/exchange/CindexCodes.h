#pragma once

#include <QString>
#include <QStringView>

namespace tav {

// The formatting marks of CINDEX backup files ("\b" ... "\B" for bold, "{...}" hidden,
// "<...>" ignored) and our formatting codes.
class CindexCodes
{
public:
    static QString ToFormattedText(QStringView text);
    // Alternative-font codes have no CINDEX mark and are written unchanged.
    static QString FromFormattedText(QStringView text);
};

} // namespace tav
