/*
 * Turns the worker's error codes and QSerialPort's failures into text. Codes above 9991 are worded
 * from the table of names here, while lower ones carry the platform's text. A port that will not
 * open is first classified and then worded, so the advice depends on the cause found.
 */
#include "comerrors.h"

#include <QCoreApplication>
#include <QFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <array>

namespace zel::comerror {

namespace {

// Indexed by code minus ErrAlreadyOwned: 9991 is entry 0 and 10003 entry 12. The order must follow
// the constants in the header, without gaps.
constexpr std::array<const char *, 13> Names = { "ErrAlreadyOwned", "ErrAlreadyInUse",
    "ErrWrongParameter", "ErrPortNotOpen", "ErrNoDeviceAnswer", "ErrMaxBuffer", "ErrTimeout",
    "ErrNotRead", "ErrFrame", "ErrOverrun", "ErrRxOver", "ErrRxParity", "ErrTxFull" };

} // namespace

QString name(int code)
{
    if (code < ErrAlreadyOwned || code > ErrTxFull)
        return {};
    return QLatin1String(Names[size_t(code - ErrAlreadyOwned)]);
}

QString writeFailureText(int code, const QString &platformText)
{
    // 9994 gives "9994 - Synaser Eror: ErrPortNotOpen". 9991 itself still takes the platform's
    // text, because the comparison is strict.
    if (code > ErrAlreadyOwned)
        return QStringLiteral("%1 - Synaser Eror: %2").arg(code).arg(name(code));
    return QStringLiteral("err - ") + platformText;
}

QString dropText(int code, const QString &platformText)
{
    // The code only selects the branch: 9994 and 9997 give the same fixed text.
    if (code > ErrAlreadyOwned)
        return QStringLiteral("999 - Synaser ErrFrame");
    return QStringLiteral("err - ") + platformText;
}

QString threadExceptionText()
{
    return QCoreApplication::translate("zel::comerror", "Thread exception");
}

OpenFailure classifyOpenFailure(QSerialPort::SerialPortError error, const QString &port)
{
    if (error == QSerialPort::UnsupportedOperationError)
        return OpenFailure::NotSerialPort;
    if (error != QSerialPort::PermissionError)
        return OpenFailure::Other;
#ifdef Q_OS_UNIX
    // Qt reports both EACCES and a held lock or exclusive open as a permission error. Names
    // resolve as QSerialPort resolves them.
    const bool isPath = port.startsWith(u'/') || port.startsWith(QLatin1String("./"))
        || port.startsWith(QLatin1String("../"));
    // A bare name such as "ttyUSB0" is checked as "/dev/ttyUSB0"; a path is taken as given.
    const QByteArray path = QFile::encodeName(isPath ? port : QStringLiteral("/dev/") + port);
    // The open was already refused for permission. If the user lacks read or write access, that is
    // the cause; if both are granted, another holder remains as the explanation.
    if (::access(path.constData(), R_OK | W_OK) != 0)
        return OpenFailure::PermissionDenied;
#else
    Q_UNUSED(port);
#endif
    return OpenFailure::Busy;
}

QString openFailureText(OpenFailure failure, const QString &systemText, const QString &port)
{
    switch (failure) {
    case OpenFailure::PermissionDenied:
        // Both values go into one arg() call, so a "%2" inside the system's text would not be
        // replaced by the port.
        return QCoreApplication::translate("zel::comerror",
            "%1. Your user may not use %2: join the dialout group (sudo usermod -aG dialout "
            "$USER), then log out and in again.")
            .arg(systemText, port);
    case OpenFailure::Busy:
        return QCoreApplication::translate("zel::comerror",
            "%1. Another program holds %2 (often ModemManager, which probes new serial ports "
            "with AT commands): close it or make it leave the port alone, then try again.")
            .arg(systemText, port);
    case OpenFailure::NotSerialPort:
        return QCoreApplication::translate("zel::comerror",
            "%1. %2 is not a serial port: pick the adapter's device (for example /dev/ttyUSB0 "
            "or one under /dev/serial/by-id).")
            .arg(systemText, port);
    // No advice fits here, so the system's text is returned unchanged.
    case OpenFailure::Other:
        break;
    }
    return systemText;
}

QString deviceLostText(const QString &systemText)
{
    return QCoreApplication::translate(
        "zel::comerror", "The device is gone (unplugged or closed): %1")
        .arg(systemText);
}

} // namespace zel::comerror
