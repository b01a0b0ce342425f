/*
 * Reads ready-made pixel files from the Qt resources and hands them out as pixmaps and icons. A
 * file holds width and height as little-endian 32-bit numbers, then four bytes for each pixel. A
 * file that cannot be opened or does not fit this layout gives a null pixmap.
 */
#include "rastericon.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cmath>

namespace zel {

namespace {

QString rasterPath(const QString &name, int size)
{
    return QStringLiteral(":/app/raster/%1-%2.argb").arg(name).arg(size);
}

// Read straight from the pixels the build wrote: going through an image reader would load every
// image format plugin installed before the first picture could be shown.
QPixmap loadRaster(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    if (data.size() < 8)
        return {};
    const auto *words = reinterpret_cast<const uchar *>(data.constData());
    const quint32 width = qFromLittleEndian<quint32>(words);
    const quint32 height = qFromLittleEndian<quint32>(words + 4);
    // The limits come before the product, so it cannot overflow 32 bits. A 16 x 16 picture must be
    // exactly 8 + 16 * 16 * 4 = 1032 bytes long.
    if (width == 0 || width > 1024 || height == 0 || height > 1024
        || data.size() != qsizetype(8 + width * height * 4))
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    const uchar *pixel = words + 8;
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, pixel += 4)
            row[x] = qFromLittleEndian<quint32>(pixel);
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPixmap rasterPixmap(const QString &name, int size, qreal devicePixelRatio)
{
    // Rounded up: for size 16, a ratio of 1.5 gives scale 2 and asks for the 32 pixel file, which
    // still covers 16 logical pixels once its ratio is set to 2.
    const int scale = std::max(1, int(std::ceil(devicePixelRatio)));
    if (scale > 1) {
        QPixmap pixmap = loadRaster(rasterPath(name, size * scale));
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(scale);
            return pixmap;
        }
    }
    return loadRaster(rasterPath(name, size));
}

QIcon rasterIcon(const QString &name, std::initializer_list<int> sizes)
{
    QIcon icon;
    // QIcon ignores null pixmaps, so a size without a readable file is left out.
    for (int size : sizes)
        icon.addPixmap(loadRaster(rasterPath(name, size)));
    return icon;
}

} // namespace zel
