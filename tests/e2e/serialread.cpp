/*
 * Operates the window's own controls to get from a chosen port to a finished read. Each step
 * relies on the one before, and a failed check returns from here only, not from the calling test.
 */
#include "serialread.h"

#include "app/tform1.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "link/rs232link.h"
#include "windows/tfrmprogressbar.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace zel::test {

void readOverSerial(TForm1 &w, const QString &port, int patience)
{
    w.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentText(port);
    w.findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(w.link().InATMode(), patience);

    w.findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(TForm1::TabTerminal);
    w.findChild<QPushButton *>(QStringLiteral("Button26"))->click();
    // The waits below run the event loop; if the run is deleted meanwhile, this pointer turns null
    // instead of dangling.
    const QPointer<SequenceRun> run = w.link().session().run();
    QVERIFY(run && run->running());
    QTRY_VERIFY_WITH_TIMEOUT(run && run->state() == SequenceRun::State::Done, patience);
    // The dialog closes by itself only when no command failed.
    QTRY_VERIFY_WITH_TIMEOUT(TfrmProgressBar::current() == nullptr, patience);
}

} // namespace zel::test
