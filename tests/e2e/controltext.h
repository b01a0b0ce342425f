#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace zel::test {

// What the control named `name` below `root` shows, as the expectations of a module's state
// are written (rbSTADHCP: "dhcp" or "static").
QString shownText(const QWidget &root, const QString &name);

// The expectations ("name=text") that the controls below `root` do not meet, one line each.
// Enable states and indices are left to the unit tests, and the module's clock, which runs in
// real time here, is checked by its shape only.
QStringList configMismatches(const QWidget &root, const QStringList &expectations);

} // namespace zel::test
