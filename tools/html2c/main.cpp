// zelwifi-html2c: the html2c converter of the "Tools / settings" tab on the command line, for
// builds and scripts. It reads a page as the converter window loads it, converts it as
// "convert" does and writes the same C file (and with --header the same header beside it) as
// "save as", byte for byte.
//
//   zelwifi-html2c [--utf8] [--code-page NAME] [--variable NAME] [--remove-spaces]
//                  [--header] [--max-bytes N] PAGE [OUTPUT.c]
#include "html2c/html2cconverter.h"
#include "html2c/pagetext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <cstdlib>

using namespace zel;

namespace {

// The command line once parsed: parseOptions() fills it and checks it, and the later functions
// only read it.
struct Options
{
    QString page;
    QString output; // empty or "-": standard output
    html2c::ConvertOptions convert;
    bool removeSpaces = false;
    bool header = false;
};

// Ends the program with status 2, which sets a wrong command line apart from a failed conversion
// (1). The text stream is a temporary, so it is flushed at the end of its statement, before
// std::exit().
[[noreturn]] void usageError(const QCommandLineParser &parser, const QString &message)
{
    QTextStream(stderr) << message << "\n\n" << parser.helpText();
    std::exit(2);
}

// Only declares the options. Since main() calls parse() and not process(), --help and --version
// have to be acted on there.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Turns an HTML page into C for an AVR microcontroller: the page in program memory and "
        "SendParamWeb(data, callback), which sends it with uart_putc() and calls callback(0), "
        "callback(1), ... where the page has #@name@# markers. Writes what the html2c window "
        "of ZEL-WIFI Config writes."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The options that take a value have a default, so value() in parseOptions() yields something
    // usable when they are left out.
    parser.addOptions({
        { QStringLiteral("utf8"), QStringLiteral("Read the page as UTF-8 (the \"UTF8\" box).") },
        { QStringLiteral("code-page"),
            QStringLiteral("The 8-bit code page of the page without --utf8, and of the C file "
                           "(default windows-1250)."),
            QStringLiteral("NAME"), QString::fromLatin1(html2c::DefaultCodePage) },
        { QStringLiteral("variable"),
            QStringLiteral("The array's name (default html; blank gives htm)."),
            QStringLiteral("NAME"), QStringLiteral("html") },
        { QStringLiteral("remove-spaces"),
            QStringLiteral("Join the page's lines and blanks first (\"Remove spaces\").") },
        { QStringLiteral("header"),
            QStringLiteral("Also write the header beside OUTPUT (page.c: page.h) and include "
                           "it on line 14.") },
        { QStringLiteral("max-bytes"),
            QStringLiteral("The most data bytes allowed (default %1: avr-gcc's limit for one "
                           "object, with the terminator).")
                .arg(html2c::MaxDataBytes),
            QStringLiteral("N"), QString::number(html2c::MaxDataBytes) },
    });
    parser.addPositionalArgument(QStringLiteral("PAGE"), QStringLiteral("The HTML page."));
    parser.addPositionalArgument(QStringLiteral("OUTPUT"),
        QStringLiteral("The C file to write; standard output when left out or \"-\"."),
        QStringLiteral("[OUTPUT.c]"));
}

// Expects a parser that has already parsed. It returns only for a usable command line; every error
// leaves through usageError().
Options parseOptions(const QCommandLineParser &parser)
{
    const QStringList args = parser.positionalArguments();
    if (args.isEmpty() || args.size() > 2)
        usageError(parser,
            args.isEmpty() ? QStringLiteral("PAGE is missing.")
                           : QStringLiteral("Too many arguments."));
    Options options;
    options.page = args[0];
    // With PAGE alone, value(1) gives an empty string where args[1] would be out of range, and
    // empty means standard output.
    options.output = args.value(1);
    options.removeSpaces = parser.isSet(QStringLiteral("remove-spaces"));
    options.header = parser.isSet(QStringLiteral("header"));
    const bool toStdout = options.output.isEmpty() || options.output == u"-";
    // The header's path is derived from OUTPUT, so without a file there is no place for it.
    if (options.header && toStdout)
        usageError(parser, QStringLiteral("--header needs an OUTPUT file to write it beside."));
    html2c::ConvertOptions &convert = options.convert;
    convert.variableName = parser.value(QStringLiteral("variable"));
    convert.encoding.utf8 = parser.isSet(QStringLiteral("utf8"));
    convert.encoding.codePage = parser.value(QStringLiteral("code-page")).toLatin1();
    // Checked even with --utf8, because the C file and the header are written in this code page
    // either way.
    if (!html2c::isUsableCodePage(convert.encoding.codePage))
        usageError(parser,
            QStringLiteral("Unknown code page: %1").arg(parser.value(QStringLiteral("code-page"))));
    bool ok = false;
    // A failed conversion also returns 0, so ok is needed to tell "0" from "abc". A text such as
    // "-5" converts well and is caught by the range test.
    convert.maxDataBytes = parser.value(QStringLiteral("max-bytes")).toLongLong(&ok);
    if (!ok || convert.maxDataBytes < 0)
        usageError(parser,
            QStringLiteral("Not a byte count: %1").arg(parser.value(QStringLiteral("max-bytes"))));
    // Only the name goes into the include line, since both files lie in the same directory:
    // "out/page.c" includes "page.h", not "out/page.h".
    if (options.header)
        convert.headerFileName = QFileInfo(html2c::headerPathFor(options.output)).fileName();
    return options;
}

// The result is always false, so that callers can report and give up in one return statement.
bool fail(const QString &message)
{
    QTextStream(stderr) << "zelwifi-html2c: " << message << '\n';
    return false;
}

// The whole file or nothing, as the window saves.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty() || path == u"-") {
        QFile out;
        // A short write counts as a failure too; fail() runs only when the open or the write did
        // not succeed.
        return (out.open(stdout, QIODevice::WriteOnly) && out.write(bytes) == bytes.size())
            || fail(QStringLiteral("cannot write to standard output"));
    }
    QSaveFile file(path);
    // The target is replaced by commit() alone. When the open or the write fails, commit() is not
    // reached and an existing file keeps its content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    return true;
}

// The page bytes that "convert" takes after the window has loaded the file: TABs as blanks,
// CR LF line breaks, the code page's characters (or UTF-8), optionally "Remove spaces".
bool readPage(const Options &options, QByteArray &page)
{
    QFile file(options.page);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2")
                        .arg(QDir::toNativeSeparators(options.page), file.errorString()));
    const html2c::PageEncoding &encoding = options.convert.encoding;
    QString text = html2c::decodePageFile(file.readAll(), encoding);
    // A page of nothing but blanks skips this step and goes to the converter as it was decoded.
    if (options.removeSpaces && !text.trimmed().isEmpty())
        text = html2c::removeSpaces(text, encoding);
    // The page is set only on success; after a failed read the caller's array is left as it was.
    page = html2c::encodePage(text, encoding);
    return true;
}

// The conversion is finished before the first file is written, so a page that cannot be converted
// leaves existing output alone.
bool run(const Options &options)
{
    QByteArray page;
    if (!readPage(options, page))
        return false;
    // The C file and the header use the code page even when the page itself is read as UTF-8.
    const QByteArray &codePage = options.convert.encoding.codePage;
    const html2c::Conversion result = html2c::convertPageToFile(page, options.convert, codePage);
    if (!result.ok())
        return fail(result.message());
    if (options.header) {
        const QString header = html2c::headerPathFor(options.output);
        // An OUTPUT of "page.h" gives that same name for the header, and the second write would
        // replace the first. Absolute paths are compared so that a relative and a full spelling of
        // one file match.
        if (QFileInfo(header).absoluteFilePath() == QFileInfo(options.output).absoluteFilePath())
            return fail(QStringLiteral("the C file %1 would overwrite its own header; give it "
                                       "the extension .c")
                            .arg(QDir::toNativeSeparators(options.output)));
        // The header goes first: if it cannot be written, the C file is not touched.
        if (!writeFile(header, html2c::headerFileBytes(options.convert.variableName, codePage)))
            return false;
    }
    return writeFile(options.output, result.file);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelwifi-html2c"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEL_HTML2C_VERSION));
    QCommandLineParser parser;
    describe(parser);
    // Unlike process(), parse() leaves errors to the caller, which keeps the exit status at 2 for
    // them.
    if (!parser.parse(QCoreApplication::arguments()))
        usageError(parser, parser.errorText());
    // Help and version come before parseOptions(), which would otherwise complain about the
    // missing PAGE. Both calls end the program.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    // Status 1 means that reading, converting or writing failed, after fail() has printed the
    // reason.
    return run(parseOptions(parser)) ? 0 : 1;
}
