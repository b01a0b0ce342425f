#pragma once

#include "configedits.h"
#include "modulestate.h"

#include <QString>
#include <QStringList>

namespace zel {
class TForm1;
class TerminalView;
} // namespace zel

// The steps a user takes on the UDP tab, shared by the end-to-end tests over UDP. Each checks
// what it waits for; a test goes on only while QTest::currentTestFailed() is false.
namespace zel::test {

inline constexpr int UdpPatience = 60000;

// The lines a terminal shows as received (not those sent or the program's own).
QStringList receivedLines(const TerminalView &terminal);

// "Refresh" from the lab's PC address with `password`, then a double-click on the one module
// found; returns once the module's answer to the handshake is in the terminal.
void findAndOpen(TForm1 &w, const QString &password);
// "Read config" over UDP, until the dialog has closed by itself.
void readOverUdp(TForm1 &w);
// Both in turn.
void findOpenAndRead(TForm1 &w, const QString &password);
// Picks an item of the UDP tab's group choice (0 AP, 1 STA, 2 COMMON) as a user does: drop the
// list down, click the item (the list stays open for more), close the list.
void pickWriteGroup(TForm1 &w, int index);
// What the three configuration tabs show that a read of `state` would not.
QStringList tabMismatches(TForm1 &w, const ModuleState &state);

} // namespace zel::test
