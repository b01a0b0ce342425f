#pragma once

#include <QString>

namespace zel {
class TForm1;
}

namespace zel::test {

// Opens `port` in the window, waits for AT mode, presses "READ config" on the Terminal tab and
// waits until the read has ended and its progress dialog has closed, each for up to `patience`
// ms. A step that does not come in time fails the running test (check
// QTest::currentTestFailed()).
void readOverSerial(TForm1 &window, const QString &port, int patience);

} // namespace zel::test
