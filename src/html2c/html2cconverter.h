#pragma once

#include "pagetext.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace zel::html2c {

// An avr-gcc object is at most 32767 bytes; the array holds the terminator too.
inline constexpr qsizetype AvrMaxObjectBytes = 32767;
inline constexpr qsizetype MaxDataBytes = AvrMaxObjectBytes - 1;
// The generated routine numbers the markers with a uint8_t: 0 to 255.
inline constexpr qsizetype MaxMarkers = 256;
// Each parameter marker "#@name@#" becomes this byte in the data.
inline constexpr char MarkerByte = '\x01';
// The C file names the header on this line (1-based) until "save as" writes one.
inline constexpr int HeaderIncludeLine = 14;
inline constexpr const char *DefaultHeaderName = "vx_html.h";

struct ConvertOptions
{
    QString variableName; // as typed; blank gives "htm"
    PageEncoding encoding; // how marker names are read from the page bytes
    qsizetype maxDataBytes = MaxDataBytes;
    // The header that "save as" wrote beside the C file: line 14 includes it. Empty: line 14
    // keeps DefaultHeaderName.
    QString headerFileName;
};

// The page data with every marker as MarkerByte, and the marker names in page order.
struct PageData
{
    QByteArray data; // without the terminator
    QList<QByteArray> markers;
    qsizetype strayMarkerByte = -1; // data offset of a 0x01 that the page itself holds
};

struct Conversion
{
    Q_DECLARE_TR_FUNCTIONS(zel::html2c::Conversion)

public:
    enum class Status {
        Ok,
        TooLarge, // more data bytes than the array can hold
        TooManyMarkers, // more markers than the uint8_t index can number
        ZeroByte, // a 0x00 in the page would end the array early
        StrayMarkerByte, // a 0x01 in the page would call the callback
    };
    Status status = Status::Ok;
    PageData page;
    QStringList markerNames; // decoded, as they appear in the comment lines
    QString text; // the C source as the editor holds it (CR LF breaks); empty unless Ok
    QByteArray file; // or, from convertPageToFile(), the bytes of the saved C file

    QStringList lines() const;
    qsizetype limit = 0; // the limit that was exceeded
    qsizetype offset = -1; // where a stray byte is

    bool ok() const { return status == Status::Ok; }
    // A sentence for the user about a refused page; empty when Ok.
    QString message() const;
};

// "htm" for a blank name, the name exactly as typed otherwise.
QString variableName(const QString &typed);

// Splits the page bytes at the markers: blanks around each piece are dropped, an unfinished
// marker or an empty name ends the page there. A page without any data gives its own bytes.
PageData splitPage(const QByteArray &page);

// The whole C file for the page bytes, as the editor text.
Conversion convertPage(const QByteArray &page, const ConvertOptions &options);
// The same C file as the bytes that saving that text writes (fileBytes() in `codePage`), made
// straight from the page bytes: the data lines, nearly all of the file, are written once, as
// bytes, and no editor text is built.
Conversion convertPageToFile(
    const QByteArray &page, const ConvertOptions &options, const QByteArray &codePage);

// The array initialiser: 16 values a line, the terminator 0x00 always at the end.
QStringList dataLines(QByteArrayView data);

// The header declaring the array and the routine; compiles on its own.
QStringList headerLines(const QString &variableName);
// The header file's bytes in the code page.
QByteArray headerFileBytes(const QString &variableName, const QByteArray &codePage);

// Line 14 naming `headerFileName`, when the C source has that many lines.
void setHeaderInclude(QStringList &cLines, const QString &headerFileName);

// "page.test.c" -> "page.h" in the same folder: the file name cut before its first dot.
QString headerPathFor(const QString &cSourcePath);

// Lines as saved: trailing blanks removed, each followed by CR LF.
QString fileText(const QStringList &lines);
// The same for a whole text, in the code page: the bytes of the saved file.
QByteArray fileBytes(QStringView text, const QByteArray &codePage);

} // namespace zel::html2c
