/*
 * Turns a failed port open into a headline, advice and the system's own text. explainOpenFailure()
 * settles an empty port name and a missing device first, then lets comerror::classifyOpenFailure()
 * choose among the remaining cases. When the advice is for a port in use, SerialDevices is asked
 * who holds it at that moment. Nothing is kept between calls.
 */
#include "portopenadvice.h"

#include "comerrors.h"
#include "serialdevices.h"

#include <QCoreApplication>
#include <QSerialPort>

namespace zel {

namespace {

// Supplies the translation context, so that the free functions here can call tr() without being
// members of a QObject.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(zel::PortOpenAdvice)
};

QString headline(const QString &port, const QString &reason)
{
    return Texts::tr("Cannot open %1: %2.").arg(port, reason);
}

QString busyAdvice(const QString &port)
{
    // Empty when no holder was found, for instance when the device is open in another user's
    // process that left no lock file; the advice then stays general.
    const QString held = SerialDevices::holderText(SerialDevices::holders(port));
    if (!held.isEmpty())
        return Texts::tr("Held by %1: close it (or its connection to the port), then press "
                         "START again.")
            .arg(held);
#ifdef Q_OS_LINUX
    return Texts::tr("Another program holds it, often ModemManager, which probes new serial "
                     "ports with AT commands: close that program or make it leave the port "
                     "alone (sudo systemctl stop ModemManager), then press START again.");
#else
    return Texts::tr("Another program holds it: close that program, then press START again.");
#endif
}

QString missingAdvice(const QStringList &available)
{
    if (available.isEmpty())
        return Texts::tr("No serial port is present: plug the adapter in, then press START.");
    return Texts::tr("Is the adapter plugged in? Ports present now: %1.")
        .arg(available.join(QStringLiteral(", ")));
}

} // namespace

PortOpenAdvice explainOpenFailure(
    const QString &port, int code, const QString &desc, const QStringList &available)
{
    if (port.trimmed().isEmpty())
        return { Texts::tr("No port chosen."),
            Texts::tr("Pick the adapter's port from the list, or type its device path."), desc };
    const auto error = QSerialPort::SerialPortError(code);
    // Answered ahead of the classification, as this is the one case that offers the ports in
    // `available`.
    if (error == QSerialPort::DeviceNotFoundError)
        return { headline(port, Texts::tr("no such device")), missingAdvice(available), desc };
    switch (comerror::classifyOpenFailure(error, port)) {
    case comerror::OpenFailure::PermissionDenied:
#ifdef Q_OS_LINUX
        return { headline(port, Texts::tr("permission denied")),
            Texts::tr("Your user may not use serial ports: join the dialout group (sudo "
                      "usermod -aG dialout $USER), then log out and in again."),
            desc };
#else
        // Windows reports a port that another program has open as access denied, hence the advice
        // for a busy port.
        return { headline(port, Texts::tr("access denied")), busyAdvice(port), desc };
#endif
    case comerror::OpenFailure::Busy:
        return { headline(port, Texts::tr("it is in use")), busyAdvice(port), desc };
    case comerror::OpenFailure::NotSerialPort:
        return { headline(port, Texts::tr("it is not a serial port")),
            Texts::tr("Pick the adapter's device, for example /dev/ttyUSB0 or one under "
                      "/dev/serial/by-id."),
            desc };
    case comerror::OpenFailure::Other:
        break;
    }
    // The system's text up to its first full stop is the reason; the rest stays in the details.
    const QString reason = desc.section(QStringLiteral(". "), 0, 0).trimmed();
    // "Input/output error. Try again" gives the reason "Input/output error"; with an empty `desc`
    // and code 5 the headline says "error 5". No advice is offered for these.
    return { headline(port, reason.isEmpty() ? Texts::tr("error %1").arg(code) : reason), {},
        desc };
}

} // namespace zel
