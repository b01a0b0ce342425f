#pragma once

#include <QLoggingCategory>

// One trace category per layer, all off below warnings, so a trace costs nothing until a user
// asks for it when a module misbehaves:
//
//   QT_LOGGING_RULES="zel.serial.debug=true" zelwifi-config
//   QT_LOGGING_RULES="zel.*.debug=true" zelwifi-modsim ...
//
// Never a secret in a trace line: passwords and keys are elided before they are logged.
namespace zel {

Q_DECLARE_LOGGING_CATEGORY(lcSerial) // "zel.serial": the serial port component and its worker
Q_DECLARE_LOGGING_CATEGORY(lcLink) // "zel.link": the RS232 link controller
Q_DECLARE_LOGGING_CATEGORY(lcConfig) // "zel.config": reading and writing a configuration
Q_DECLARE_LOGGING_CATEGORY(lcNetwork) // "zel.network": discovery and the UDP command channel
Q_DECLARE_LOGGING_CATEGORY(lcModsim) // "zel.modsim": the simulated module
Q_DECLARE_LOGGING_CATEGORY(lcTime) // "zel.time": network time queries, the NTP name lookup
Q_DECLARE_LOGGING_CATEGORY(lcApp) // "zel.app": the application shell, the service and ads windows

} // namespace zel
