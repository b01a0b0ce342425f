#include "timelog.h"

namespace zel {

Q_LOGGING_CATEGORY(lcTime, "zel.time", QtWarningMsg)

} // namespace zel
