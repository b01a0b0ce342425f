#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zel::html2c {

// How the converter turns a page file into editor text and the editor text back into the bytes
// the chip sends. "ANSI" means a real single-byte code page (a setting, windows-1250 by
// default): on Linux the system encoding is UTF-8, which cannot stand for the chip's 8-bit text.
struct PageEncoding
{
    bool utf8 = false;
    QByteArray codePage = "windows-1250";
};

inline constexpr const char *DefaultCodePage = "windows-1250";
// The single-byte code pages offered in the window.
QStringList availableCodePages();
// False for a name the system cannot convert with.
bool isUsableCodePage(const QByteArray &name);

// Line breaks of the editor and of every page byte sequence.
inline constexpr QStringView LineBreak = u"\r\n";

// A file's bytes as editor text: with `utf8` a leading byte-order mark is dropped and the rest
// decoded as UTF-8; otherwise a byte-order mark decides the encoding and any other file is read
// in the code page. Every TAB becomes four blanks and every line break CR LF. The text ends
// with a line break exactly when the file does.
QString decodePageFile(const QByteArray &bytes, const PageEncoding &encoding);

// The editor text as the bytes of the page (line breaks CR LF). In the code page, characters
// it cannot hold become "?".
QByteArray encodePage(QStringView text, const PageEncoding &encoding);

// Text in the code page and back; characters it cannot hold become "?".
QByteArray toCodePage(QStringView text, const QByteArray &codePage);
QString fromCodePage(const QByteArray &bytes, const QByteArray &codePage);

// "Remove spaces": TABs dropped, every line break one blank, eleven times two blanks made one
// (a run of up to 2048 blanks becomes one), "> <" joined to "><". In the code page the text goes
// through it first (as the chip will see it); a UTF-8 page keeps every character.
QString removeSpaces(const QString &text, const PageEncoding &encoding);

// TABs as four blanks and every line break as CR LF: the text as the editor holds it.
QString editorText(QString text);

} // namespace zel::html2c
