#include "rastericon.h"

#include <QFile>

#include <cmath>

namespace zel {

namespace {

QString rasterPath(const QString &name, int size)
{
    return QStringLiteral(":/app/raster/%1-%2.png").arg(name).arg(size);
}

} // namespace

QPixmap rasterPixmap(const QString &name, int size, qreal devicePixelRatio)
{
    const int scale = std::max(1, int(std::ceil(devicePixelRatio)));
    if (scale > 1 && QFile::exists(rasterPath(name, size * scale))) {
        QPixmap pixmap(rasterPath(name, size * scale), "PNG");
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    // The format named: otherwise every image format plugin is loaded to ask whether it knows
    // the file.
    return QPixmap(rasterPath(name, size), "PNG");
}

QIcon rasterIcon(const QString &name, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes)
        icon.addPixmap(QPixmap(rasterPath(name, size), "PNG"));
    return icon;
}

} // namespace zel
