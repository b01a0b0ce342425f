#pragma once

#include <QByteArray>
#include <QString>

namespace zel {

// The bytes of a profile file and its text.
//
// Profiles made on Windows PCs are in the ANSI code page (Polish text in windows-1250) with CR LF
// line ends. A file that is valid UTF-8 is read as UTF-8 (a byte-order mark is dropped); any
// other is read as windows-1250.
//
// A save writes windows-1250 whenever every character of the text has a place in it, so that
// Windows INI readers read back what was saved here, and UTF-8 (without a byte-order mark,
// which a Windows INI reader takes for part of the first line) only when a character has
// none, so that nothing typed is ever lost. Line ends are always CR LF.
namespace ProfileText {

inline constexpr const char *CodePage = "windows-1250";

QString decode(const QByteArray &bytes);
QByteArray encode(QStringView text);

} // namespace ProfileText

} // namespace zel
