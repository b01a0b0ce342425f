#pragma once

#include <QString>
#include <QStringList>

namespace zel {

// Why a serial port did not open, said where the user looks: the port and the reason in a
// headline, what to do about it, and the system's own text for the details.
struct PortOpenAdvice
{
    QString headline; // "Cannot open /dev/ttyUSB0: permission denied."
    QString advice; // "Join the dialout group: ..."; empty when there is nothing to suggest
    QString detail; // the text the port reported
};

// `code` and `desc` are what the port reported (OnComError); `available` the ports the PC has
// now, offered when the one asked for does not exist. A port that another program holds is
// named with that program when the system can tell (SerialDevices::holders).
PortOpenAdvice explainOpenFailure(
    const QString &port, int code, const QString &desc, const QStringList &available);

} // namespace zel
