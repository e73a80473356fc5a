#pragma once

#include <QList>
#include <QString>

namespace tav {

// One item of the Tools menu's add-in list: its caption and the program it starts.
struct Addin
{
    QString caption;
    QString program;

    bool operator==(const Addin &) const = default;
};

// The add-ins registered in the program settings file: section "Add-ins" names each add-in
// (one value per add-in); the section "Add-ins\" + name holds its program ("exe path") and
// up to ten menu captions ("menu0" ... "menu9"), each of which starts that program.
class AddinList
{
public:
    static QList<Addin> Read(const QString &settingsPath);
};

} // namespace tav
