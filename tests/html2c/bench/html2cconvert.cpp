// For bench/html2c.sh:
//
//   bench-html2c-convert FILE   writes the C file for the page FILE to standard output, with
//                               no size limit (the same job as "xxd -i FILE")
#include "html2c/html2cconverter.h"

#include <QFile>
#include <cstdio>
#include <limits>

using namespace zel;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The page's bytes as they are: the converter's job, without the editor's loading.
    html2c::ConvertOptions options;
    options.maxDataBytes = std::numeric_limits<qsizetype>::max();
    const html2c::Conversion result = html2c::convertPage(file.readAll(), options);
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.message()));
        return 1;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    out.write(html2c::fileBytes(result.text, options.encoding.codePage));
    return 0;
}
