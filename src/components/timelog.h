#pragma once

#include <QLoggingCategory>

namespace zel {

// Traces of the network time queries and the NTP server name lookup ("zel.time"), off by
// default: QT_LOGGING_RULES="zel.time.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcTime)

} // namespace zel
