#include "ui/common/IconLibrary.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tav {

QIcon IconLibrary::Icon(const QString &name)
{
    QSvgRenderer renderer(QStringLiteral(":/icons/") + name + QStringLiteral(".svg"));
    QIcon icon;
    if (renderer.isValid()) {
        // From 16 pixels at scale 1 up to 24 pixels at scale 4; the icon picks the nearest.
        for (const int size : { 16, 20, 24, 32, 40, 48, 64, 96 }) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            painter.end();
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

} // namespace tav
