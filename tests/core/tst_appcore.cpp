// The application core without a window, as the command line and the tests drive it: built under
// a QCoreApplication, it reads the whole configuration from the simulated module over a real
// pseudo-terminal, writes a group back and says how each run ended; made, it starts nothing.
#include "common/settingsaccess.h"
#include "components/abstractcomport.h"
#include "components/tvxtcpsrv.h"
#include "config/configsequencer.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "core/appcore.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "memorysettings.h"
#include "modulesimulator.h"
#include "network/networkcore.h"
#include "ptyhost.h"
#include "testenvironment.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

using namespace zel;

namespace {

constexpr int Patience = 60000;

// A run as its caller sees it: it ended, and how.
[[nodiscard]] bool ended(const QPointer<SequenceRun> &run)
{
    return QTest::qWaitFor([&] { return !run || !run->running(); }, Patience) && run;
}

// The simulated module on the far end of a real pseudo-terminal, and the core on this end.
struct PtyRig
{
    [[nodiscard]] bool enterAtMode()
    {
        QString error;
        if (!pty.open(&error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        QObject::connect(&pty, &PtyHost::received, &module, &ModuleSimulator::receive);
        QObject::connect(&module, &ModuleSimulator::output, &pty, &PtyHost::write);
        core.module().link().btnStartClick(pty.slavePath(), QStringLiteral("115200"));
        return QTest::qWaitFor([this] { return core.module().link().InATMode(); }, Patience);
    }

    ModuleSimulator module;
    PtyHost pty;
    test::MemorySettings settings;
    AppCore core { settings, Scheduler::instance() };
};

} // namespace

class TstAppCore : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

private slots:
    // A core just made waits for its front end: no server listens, no port is open, and no
    // timer runs but the serial link's diagnostics and the serial component's connection
    // time-out (idle while its check is off), so that neither the window's first frame nor the
    // command line's first byte waits for it.
    void aNewCoreStartsNothing()
    {
        test::VirtualTime time;
        test::MemorySettings settings;
        AppCore core(settings, time.scheduler());
        constexpr int DiagnosticsAndConnectionTimeOut = 2;
        QCOMPARE(time.scheduler().activeTimerCount(), DiagnosticsAndConnectionTimeOut);
        QVERIFY(!core.network().serverActive());
        QVERIFY(!core.network().server().Active());
        QVERIFY(!core.comPort().Active());
        time.advanceBy(std::chrono::seconds(10));
        QCOMPARE(time.scheduler().activeTimerCount(), DiagnosticsAndConnectionTimeOut);
        QVERIFY(!core.network().serverActive());
    }

    void readAndWriteWithoutAWindow()
    {
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
        PtyRig rig;
        QVERIFY(rig.enterAtMode());
        AppCore &core = rig.core;
        const ModuleSimulator &module = rig.module;

        const QPointer<SequenceRun> read = core.module().serialReader().startRead();
        QVERIFY(read);
        QVERIFY(ended(read));
        QCOMPARE(read->state(), SequenceRun::State::Done);
        QVERIFY2(read->result().succeeded(), qPrintable(read->failedCommands().join(u' ')));
        QVERIFY(core.session().ConfigReadOnce());
        QCOMPARE(core.config().text(Field::edSSID), module.state().staSsid);

        core.config().setText(Field::edSSID, QStringLiteral("Bench 7"));
        QVERIFY(core.module().writeGroup(WriteGroup::Sta));
        const QPointer<SequenceRun> write = core.session().run();
        QVERIFY(write && write->writeMode());
        QVERIFY(ended(write));
        QCOMPARE(write->state(), SequenceRun::State::Done);
        QVERIFY2(write->result().succeeded(), qPrintable(write->failedCommands().join(u' ')));
        QCOMPARE(module.state().staSsid, QStringLiteral("Bench 7"));
    }

    // A module that refuses a query: the read still ends, and its result names the command.
    void aRefusalIsInTheResult()
    {
        PtyRig rig;
        rig.module.setErrorCommands({ QStringLiteral("AT+WSSSID") });
        QVERIFY(rig.enterAtMode());
        const QPointer<SequenceRun> read = rig.core.module().serialReader().startRead();
        QVERIFY(ended(read));
        QCOMPARE(read->state(), SequenceRun::State::Done);
        QCOMPARE(read->result().failedCommands, QStringList { "AT+WSSSID" });
        QCOMPARE(read->failures().constFirst().answer, QStringLiteral("+ERR=-1"));
        QVERIFY(read->isOpen()); // its failures stay to be shown
    }
};

QTEST_GUILESS_MAIN(TstAppCore)
#include "tst_appcore.moc"
