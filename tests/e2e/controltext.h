#pragma once

#include <QString>

class QWidget;

namespace zel::test {

// What the control named `name` below `root` shows, as the expectations of a module's state
// are written (rbSTADHCP: "dhcp" or "static").
QString shownText(const QWidget &root, const QString &name);

} // namespace zel::test
