#pragma once

#include "app/tform1.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "link/rs232link.h"
#include "windows/tfrmprogressbar.h"

#include <QPointer>
#include <QTest>

namespace zel::test {

// The window's latest read or write ran to its end without a failed command, and its dialog
// closed by itself, within `patience` milliseconds.
[[nodiscard]] inline bool sequenceEnded(TForm1 &w, int patience)
{
    const QPointer<SequenceRun> run = w.link().session().run();
    return QTest::qWaitFor(
        [&] {
            return run && run->result().succeeded() && run->state() == SequenceRun::State::Done
                && !TfrmProgressBar::current();
        },
        patience);
}

} // namespace zel::test
