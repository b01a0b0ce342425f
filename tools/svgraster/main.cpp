// Build tool: renders an SVG picture to raw pixel files of the given square sizes, so that the
// program can show its start-up icons without loading the SVG icon engine or any image reader
// (which loads every image format plugin installed before it trusts the format it was given);
// with --png, to PNG files, for the icon theme of the desktop that launches the program.
//
//   zel-svgraster IN.svg OUT_PREFIX SIZE...         writes OUT_PREFIX-SIZE.argb for each size
//   zel-svgraster --png IN.svg OUT_PREFIX SIZE...   writes OUT_PREFIX-SIZE.png for each size
//
// The raw file: width and height as 32-bit little-endian numbers, then the premultiplied ARGB32
// pixels row by row, each a 32-bit little-endian number.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

bool writeRaw(const QImage &image, const QString &path)
{
    QByteArray data;
    data.reserve(8 + image.width() * image.height() * 4);
    const auto append32 = [&data](quint32 value) {
        const quint32 le = qToLittleEndian(value);
        data.append(reinterpret_cast<const char *>(&le), sizeof le);
    };
    append32(quint32(image.width()));
    append32(quint32(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            append32(row[x]);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool png = args.size() > 1 && args[1] == QLatin1StringView("--png");
    if (png)
        args.removeAt(1);
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: zel-svgraster [--png] IN.svg OUT_PREFIX SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "zel-svgraster: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (const QString &sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "zel-svgraster: bad size %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString out = QStringLiteral("%1-%2.%3")
                                .arg(args[2])
                                .arg(size)
                                .arg(QLatin1StringView(png ? "png" : "argb"));
        if (!(png ? image.save(out, "PNG") : writeRaw(image, out))) {
            std::fprintf(stderr, "zel-svgraster: cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
