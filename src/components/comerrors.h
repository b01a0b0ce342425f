#pragma once

#include <QSerialPort>
#include <QString>

namespace zel {

// Error codes of the serial worker. Port failures carry QSerialPort's error code with the
// system's text. The worker's own failures use codes from 9991 up, well clear of QSerialPort's
// small enum values, so a code in the status line tells at once which side reported it.
namespace comerror {

constexpr int ThreadException = -200;
constexpr int ErrAlreadyOwned = 9991;
constexpr int ErrAlreadyInUse = 9992;
constexpr int ErrWrongParameter = 9993;
constexpr int ErrPortNotOpen = 9994;
constexpr int ErrNoDeviceAnswer = 9995;
constexpr int ErrMaxBuffer = 9996;
constexpr int ErrTimeout = 9997;
constexpr int ErrNotRead = 9998;
constexpr int ErrFrame = 9999;
constexpr int ErrOverrun = 10000;
constexpr int ErrRxOver = 10001;
constexpr int ErrRxParity = 10002;
constexpr int ErrTxFull = 10003;

// "ErrFrame" for 9999 and so on; empty for a code outside the table.
QString name(int code);

// The text of a failed write: "<code> - Synaser Eror: <name>" above 9991, else
// "err - <platform text>".
QString writeFailureText(int code, const QString &platformText);
// The text of the failure that drops a line: "999 - Synaser ErrFrame" above 9991, else
// "err - <platform text>".
QString dropText(int code, const QString &platformText);

QString threadExceptionText();

// Why a port would not open, as far as the user can act on it.
enum class OpenFailure { Other, PermissionDenied, Busy, NotSerialPort };

// A device that takes no serial settings (a regular file, /dev/null, a typo'd path to some other
// device) opens, but its configuration is refused as an unsupported operation.
// On Linux a permission error means either that the user may not use the device (not in the
// dialout group) or that another program holds it (its lock or exclusive open). `port` is the
// name as given to QSerialPort: a device path, or a name under /dev.
OpenFailure classifyOpenFailure(QSerialPort::SerialPortError error, const QString &port);
// The system's text, followed by what to do for the two failures users hit most.
QString openFailureText(OpenFailure failure, const QString &systemText, const QString &port);
// A device that vanished while open (adapter unplugged, pseudo-terminal closed).
QString deviceLostText(const QString &systemText);

} // namespace comerror

} // namespace zel
