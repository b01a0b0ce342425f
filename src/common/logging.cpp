#include "logging.h"

namespace zel {

// QtWarningMsg: debug and info lines are off until QT_LOGGING_RULES (or a rules file) enables
// them; warnings and worse stay on.
Q_LOGGING_CATEGORY(lcSerial, "zel.serial", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLink, "zel.link", QtWarningMsg)
Q_LOGGING_CATEGORY(lcConfig, "zel.config", QtWarningMsg)
Q_LOGGING_CATEGORY(lcNetwork, "zel.network", QtWarningMsg)
Q_LOGGING_CATEGORY(lcModsim, "zel.modsim", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTime, "zel.time", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "zel.app", QtWarningMsg)

} // namespace zel
