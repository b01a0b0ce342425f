// html2c: the command line's C file (made straight from the page bytes) and the window's (the
// editor text of "convert", line 14 naming the header on "save as", saved in the code page) are
// the same bytes, refusals included. Seeded from the pages the html2c tests convert.
//
// The first byte chooses the options: bit 0 UTF8, bit 1 "Remove spaces", bit 2 a header,
// bit 3 a blank variable name, bits 4-6 the code page; the rest is the page file.
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "html2c/html2cconverter.h"

using namespace zel;

namespace {

struct Case
{
    html2c::ConvertOptions options;
    bool removeSpaces = false;
    bool header = false;
};

Case caseFrom(quint8 bits)
{
    const QStringList pages = html2c::availableCodePages();
    Case c;
    c.options.encoding.utf8 = bits & 1;
    c.removeSpaces = bits & 2;
    c.header = bits & 4;
    c.options.variableName = bits & 8 ? QStringLiteral(" ") : QStringLiteral("web");
    c.options.encoding.codePage = pages.at((bits >> 4) % pages.size()).toLatin1();
    return c;
}

// The page bytes "convert" takes once the file is in the editor, as both front ends make them.
QByteArray pageBytes(const QByteArray &file, const Case &c)
{
    QString text = html2c::decodePageFile(file, c.options.encoding);
    if (c.removeSpaces && !text.trimmed().isEmpty())
        text = html2c::removeSpaces(text, c.options.encoding);
    return html2c::encodePage(text, c.options.encoding);
}

// What the window writes: "convert" into the C pane, "save as" with line 14 set to the header.
html2c::Conversion windowSave(const QByteArray &page, const Case &c)
{
    html2c::Conversion result = html2c::convertPage(page, c.options);
    if (!result.ok())
        return result;
    QStringList lines = result.lines();
    if (c.header)
        html2c::setHeaderInclude(lines, QStringLiteral("fw.h"));
    result.file
        = html2c::fileBytes(lines.join(html2c::LineBreak.toString()), c.options.encoding.codePage);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    Case c = caseFrom(input.byte());
    const QByteArray page = pageBytes(input.rest(), c);
    const html2c::Conversion window = windowSave(page, c);
    if (c.header)
        c.options.headerFileName = QStringLiteral("fw.h");
    const html2c::Conversion command
        = html2c::convertPageToFile(page, c.options, c.options.encoding.codePage);
    fuzz::require(window.status == command.status, "html2c: the same verdict",
        window.message() + QStringLiteral(" / ") + command.message());
    if (!window.ok())
        return 0;
    fuzz::require(window.file == command.file, "html2c: the command line writes the window's bytes",
        QStringLiteral("%1 bytes against %2").arg(window.file.size()).arg(command.file.size()));
    fuzz::require(window.page.data.size() <= c.options.maxDataBytes, "html2c: the AVR limit holds");
    return 0;
}
