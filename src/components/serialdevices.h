#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace zel {

// What the system can tell about serial devices beyond QSerialPortInfo: the stable names udev
// gives USB adapters under /dev/serial/by-id, and which programs hold a device. Linux only;
// elsewhere every answer is empty.
namespace SerialDevices {

inline constexpr const char *ByIdFolder = "/dev/serial/by-id";

// The device path a port name stands for, as QSerialPort opens it: a path as given, a bare name
// under /dev ("ttyUSB0" -> "/dev/ttyUSB0").
QString devicePath(const QString &port);
// The device behind a path, symbolic links resolved; empty when it does not exist.
QString canonical(const QString &port);
// Every by-id link in `folder` by the device it points at ("/dev/ttyUSB0" -> its link path).
QHash<QString, QString> byIdLinks(const QString &folder = QLatin1String(ByIdFolder));
// The by-id link of `port`'s device (the port itself when it is one); empty when there is none.
QString byIdLink(const QString &port, const QString &folder = QLatin1String(ByIdFolder));

struct Holder
{
    qint64 pid = 0;
    QString name; // the program's name as the system keeps it (/proc/<pid>/comm)
    bool operator==(const Holder &) const = default;
};
// The programs that hold `port`: the owners of its lock files (those QSerialPort and the uucp
// programs leave in /var/lock, /run/lock and the like) and every process with the device open,
// as far as /proc/<pid>/fd lets this user look (another user's processes stay hidden).
QList<Holder> holders(const QString &port);
// "minicom (pid 4242)"; "a (pid 1), b (pid 2) and c (pid 3)".
QString holderText(const QList<Holder> &holders);

} // namespace SerialDevices

} // namespace zel
