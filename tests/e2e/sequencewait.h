#pragma once

#include "app/tform1.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "link/rs232link.h"
#include "windows/tfrmprogressbar.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace zel::test {

// The window's latest read or write ran to its end without a failed command (a write: its
// read-back verified it), within `patience` milliseconds, and its dialog is closed: a read's
// closes by itself, a write's shows its verdict and is closed here with "close", as a user does.
[[nodiscard]] inline bool sequenceEnded(TForm1 &w, int patience)
{
    const QPointer<SequenceRun> run = w.link().session().run();
    const bool ended = QTest::qWaitFor(
        [&] {
            return run && run->result().succeeded() && run->state() == SequenceRun::State::Done
                && (run->verdict() || !TfrmProgressBar::current());
        },
        patience);
    if (!ended)
        return false;
    if (TfrmProgressBar *dialog = TfrmProgressBar::current()) {
        if (auto *close = dialog->findChild<QPushButton *>(QStringLiteral("btnClose")))
            close->click();
    }
    return QTest::qWaitFor([] { return !TfrmProgressBar::current(); }, patience);
}

} // namespace zel::test
