#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

class QUdpSocket;

namespace zel {

// The bytes appended to every datagram sent for a line-end setting: "CRLF" and "CR" in any
// letter case are CR LF and CR; any other text is sent as it stands (empty: nothing).
QByteArray udpLineEndBytes(const QString &setting);

// The receive terminator of a line end: the line end itself when it holds a printable
// character once blanks and control characters are trimmed from its ends, else nothing. A
// datagram that ends with it is delivered without it.
QByteArray udpReceiveTerminator(const QByteArray &lineEnd);

// A socket failure as the operating system names it: its error number (errno, or the Winsock
// code on Windows) and its text, e.g. 98 "Address already in use"; -1 and Qt's text for a
// failure that has no system error behind it.
struct SocketFailure
{
    int number = 0;
    QString text;
};
SocketFailure socketFailure(QAbstractSocket::SocketError error, const QString &qtText);
SocketFailure invalidArgumentFailure();

// "0".."65535" as decimal text.
bool parseUdpPort(const QString &text, quint16 *port);
// A local IPv4 address to bind; empty or "0.0.0.0" is every interface. False when the text is
// not an IPv4 address.
bool parseBindAddress(const QString &text, QHostAddress *address);

// Qt lets every UDP socket broadcast; the operating system's own permission is set here so
// that a socket started without broadcast cannot send one.
void setBroadcastPermitted(QUdpSocket &socket, bool permitted);

// Where a datagram sent to the limited broadcast from a socket bound to every interface must
// go to reach every adapter: the system sends 255.255.255.255 only out of the interface of the
// default route, so the directed broadcast of each other IPv4 interface that is up is added.
// The limited broadcast comes first; no adapter gets the datagram twice.
QList<QHostAddress> broadcastTargetsFromAll();

} // namespace zel
