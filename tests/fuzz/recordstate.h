#pragma once

#include <QStringList>

namespace zel {
class ModuleConfig;
}

namespace zel::fuzz {

// Everything the tabs show of the record, field by field: text, entries and whether enabled.
QStringList recordState(const ModuleConfig &config);

} // namespace zel::fuzz
