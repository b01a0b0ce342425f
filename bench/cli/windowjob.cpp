/*
 * Works the real main window on a serial port by clicking its buttons, and times it from the click
 * that opens the port until the port is closed. Each step clicks, then runs the event loop until
 * the window's state shows that the step has ended. The two public functions chain these steps and
 * give -1 as soon as one fails.
 */
#include "windowjob.h"

#include "app/tform1.h"
#include "components/abstractcomport.h"
#include "config/modulesession.h"
#include "config/profilebackup.h"
#include "config/sequencerun.h"
#include "core/appcore.h"
#include "link/rs232link.h"
#include "time/ntpnamelookup.h"
#include "windows/tfrmprogressbar.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace zel::bench {

namespace {

constexpr int Patience = 300000;

// The window lives in this thread, so its events must be handled between looks at the condition or
// nothing would ever change. The result is the condition itself, not whether time was left.
bool waitFor(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(Patience);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

void click(TForm1 &w, const char *button)
{
    w.findChild<QPushButton *>(QLatin1String(button))->click();
}

// The latest run ended without a failure and its dialog closed by itself.
bool sequenceEnded(TForm1 &w)
{
    // Looked up once, right after the click, so the click itself must have put the run in the
    // session. The QPointer turns null if the run is deleted, which counts as not ended.
    const QPointer<SequenceRun> run = w.link().session().run();
    return waitFor([&] {
        return run && run->state() == SequenceRun::State::Done && run->result().succeeded()
            && !TfrmProgressBar::current();
    });
}

// The write's run ended verified (its read-back inside it); its dialog, which shows the
// verdict, is closed as the user would.
bool writeVerified(TForm1 &w)
{
    const QPointer<SequenceRun> run = w.link().session().run();
    const bool verified = waitFor([&] {
        return run && run->state() == SequenceRun::State::Done && run->result().succeeded();
    });
    // The outcome is already taken above; the dialog of a run that failed is closed as well.
    if (run && run->isOpen())
        run->dismiss();
    return verified;
}

bool start(TForm1 &w, const QString &port)
{
    w.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentText(port);
    click(w, "btnStart");
    return waitFor([&] { return w.link().InATMode(); });
}

bool read(TForm1 &w)
{
    w.findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(TForm1::TabTerminal);
    click(w, "Button26");
    return sequenceEnded(w);
}

bool stop(TForm1 &w)
{
    // The button that opened the port also closes it, so this belongs only after a start that
    // succeeded.
    click(w, "btnStart");
    return waitFor([&] { return !w.comPort().Active(); });
}

} // namespace

qint64 windowRead(const QString &port)
{
    TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
    w.show();
    // Started once the window is built and shown, so that neither is counted.
    QElapsedTimer clock;
    clock.start();
    if (!start(w, port) || !read(w) || !stop(w))
        return -1;
    return clock.elapsed();
}

qint64 windowWrite(const QString &port, const QString &profile)
{
    TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
    w.show();
    QElapsedTimer clock;
    clock.start();
    // The time covers this read and the loading of the profile as well as the writes.
    if (!start(w, port) || !read(w) || !w.appCore().profiles().LoadProfile(profile).ok())
        return -1;
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PC"));
    const std::pair<int, const char *> writes[] = { { TForm1::TabSta, "Button28" },
        { TForm1::TabAp, "Button29" }, { TForm1::TabCommon, "Button34" } };
    // One write at a time: the next tab is opened only after the run before it ended verified.
    for (const auto &[tab, button] : writes) {
        tabs->setCurrentIndex(tab);
        click(w, button);
        if (!writeVerified(w))
            return -1;
    }
    if (!stop(w))
        return -1;
    return clock.elapsed();
}

} // namespace zel::bench
