#pragma once

#include <QString>

namespace zel {

// A module's STA MAC address as both links learn it: the serial link from the module's answer
// to AT+WSMAC, the UDP side from the discovery reply. The two write it alike today, but a
// module may separate the pairs with ":" or "-", so addresses are compared without separators
// and without regard to case.
namespace ModuleMac {

// Twelve upper-case hex digits, or empty when `text` is no MAC address.
QString normalised(const QString &text);

// Both addresses are known and name the same module.
bool same(const QString &a, const QString &b);

} // namespace ModuleMac

} // namespace zel
