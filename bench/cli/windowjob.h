#pragma once

#include <QString>

namespace zel::bench {

// The window's side of the comparison: the main window, on the offscreen platform, doing what a
// user does for the same job as `zelwifi-cli read` or `write`, from START to the port closed
// again. Milliseconds, or -1 when a step did not come.
qint64 windowRead(const QString &port);
// START, READ config, the profile loaded, WRITE config on the STA, AP and Common tabs, READ
// config again (the read-back the command line verifies with), STOP.
qint64 windowWrite(const QString &port, const QString &profile);

} // namespace zel::bench
