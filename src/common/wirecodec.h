#pragma once

#include <QByteArray>
#include <QString>

namespace zel {

// The one mapping between the program's Unicode text and the 8-bit text on the wire (serial
// line, datagrams) and in the files it exchanges with modules.
//
// With a single-byte system encoding (the ANSI code page on Windows) it is that encoding.
// With a UTF-8 locale, valid UTF-8 decodes as text and every byte that is not part of a valid
// sequence decodes to U+DC00 + byte (and encodes back to that byte), so that no byte a module
// sends is ever lost or altered on the way through the program.
QString decodeWire(const QByteArray &bytes);
QByteArray encodeWire(QStringView text);

} // namespace zel
