#pragma once

#include "app/tform1.h"
#include "config/modulesession.h"
#include "link/rs232link.h"
#include "windows/tfrmprogressbar.h"

#include <QTest>

namespace zel::test {

// The window's running read or write ran to its end and its dialog closed by itself (no command
// failed), within `patience` milliseconds.
[[nodiscard]] inline bool sequenceEnded(TForm1 &w, int patience)
{
    return QTest::qWaitFor(
        [&] { return w.link().session().ReadStep == 0 && !TfrmProgressBar::current(); }, patience);
}

} // namespace zel::test
