#pragma once

#include <QIcon>
#include <QString>

namespace tav {

// The program's own images, drawn from scalable pictures in its resources at every size a
// toolbar may ask for, so they stay sharp on screens with any scale factor.
class IconLibrary
{
public:
    // An empty icon when there is no picture of that name.
    static QIcon Icon(const QString &name);
};

} // namespace tav
