// Build tool: renders an SVG picture to PNG files of the given square sizes, so that the
// program can show its start-up icons without loading the SVG icon engine.
//
//   zel-svgraster IN.svg OUT_PREFIX SIZE...   writes OUT_PREFIX-SIZE.png for each size
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: zel-svgraster IN.svg OUT_PREFIX SIZE...\n");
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
        const QString out = QStringLiteral("%1-%2.png").arg(args[2]).arg(size);
        if (!image.save(out, "PNG")) {
            std::fprintf(stderr, "zel-svgraster: cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
