// Where each received datagram goes, and the timing rules of the UDP side, in virtual time:
// the link countdown with its keep-alive, the read over UDP with its
// watchdog, the GPIO read-back and the PWM debounce.
#include "config/configsequencer.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/scanresults.h"
#include "link/rs232link.h"
#include "network/gpiopwmcontrol.h"
#include "network/udplink.h"
#include "networkrig.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;

class TstUdpDispatch : public QObject
{
    Q_OBJECT

    // Answers every query of a running UDP read with `answer(name)` until the read ends.
    static void answerRead(NetworkRig &rig, const std::function<QString(const QString &)> &answer)
    {
        ModuleSession &session = rig.core.session();
        for (int guard = 0; session.ReadStep() > 0 && guard < 10000; ++guard) {
            rig.advanceBy(10);
            if (!session.PendingCommandName().isEmpty())
                rig.receive(answer(session.PendingCommandName()) + QStringLiteral("\r\n"));
        }
    }

private slots:
    void countdownWithAndWithoutKeepAlive()
    {
        NetworkRig rig;
        UdpLink &link = rig.network.link();
        QList<int> shown;
        connect(&link, &UdpLink::countdownChanged, &link, [&shown](int s) { shown << s; });
        link.setMaintainUdp(true);
        rig.network.openLink(NetworkRig::ModuleIp, QStringLiteral("KV-B27NOVELMIXTER"));
        rig.advanceBy(2 * int(UdpLink::HandshakeGap.count()));
        QCOMPARE(link.UdpLinkCountdown(), 95);
        rig.advanceBy(1000);
        QCOMPARE(shown.last(), 94);
        rig.advanceBy(84 * 1000); // down to 10: the keep-alive, back to 95
        QCOMPARE(shown.last(), 10);
        QCOMPARE(link.UdpLinkCountdown(), 95);
        rig.advanceBy(1000);
        QCOMPARE(shown.last(), 94);

        // The keep-alive's "+ok" is swallowed once; a second is shown.
        rig.receive(QStringLiteral("+ok\r\n"));
        rig.receive(QStringLiteral("+ok"));
        QCOMPARE(rig.udpLines, QStringList { QStringLiteral("+ok") });

        link.setMaintainUdp(false);
        rig.advanceBy(94 * 1000);
        QCOMPARE(shown.last(), 0);
        QCOMPARE(link.UdpLinkCountdown(), -1);
        QVERIFY(!link.countdownRunning());
        // After the end a command does not bring the countdown back.
        link.sendTyped(QStringLiteral("at+mid"));
        QCOMPARE(link.UdpLinkCountdown(), -1);
    }

    void refreshArmsTheLink()
    {
        NetworkRig rig;
        UdpLink &link = rig.network.link();
        link.armLink();
        QVERIFY(!link.countdownRunning());
        link.sendTyped(QStringLiteral("at+mid"));
        QCOMPARE(link.UdpLinkCountdown(), 95);
        QVERIFY(link.countdownRunning());
    }

    void acknowledgementsAreNeverShown()
    {
        NetworkRig rig;
        rig.receive(QStringLiteral("PWM OK\r\n"));
        rig.receive(QStringLiteral("GPIO OK"));
        rig.receive(QString());
        rig.receive(QStringLiteral("\r\n"));
        rig.receive(QStringLiteral("+ok=x"));
        QCOMPARE(rig.udpLines, (QStringList { "", "", "+ok=x" }));
        // Nothing pending on the serial link: nothing for its terminal.
        QVERIFY(rig.rs232Lines.isEmpty());
    }

    void readFillsTheTabsFromTheActiveModuleOnly()
    {
        NetworkRig rig;
        rig.network.link().setActiveModuleIP(NetworkRig::ModuleIp);
        ModuleConfig &config = rig.core.config();
        rig.network.btnReadConfigByUDPClick();
        QVERIFY(rig.progress.open);
        answerRead(rig, [&rig](const QString &name) {
            if (name == QLatin1String("AT+WSSSID")) {
                // Someone else answers first: shown, not taken.
                rig.receive(QStringLiteral("+ok=Intruder"), NetworkRig::OtherIp);
                return QStringLiteral("+ok=HomeNet");
            }
            if (name == QLatin1String("AT+MID"))
                return QStringLiteral("+ERR=-1");
            if (name == QLatin1String("AT+WSCAN"))
                return QString(); // an empty scan: its end at once
            return QStringLiteral("+ok=");
        });
        QVERIFY(rig.core.session().ConfigReadOnce());
        QCOMPARE(config.text(Field::edSSID), QStringLiteral("HomeNet"));
        // An error answer is the module's refusal, not a module ID: the field keeps what it had,
        // is marked as not read with the answer, and the failure is counted.
        QCOMPARE(config.text(Field::edModuleID), QString());
        QCOMPARE(config.readGap(Field::edModuleID),
            (ModuleConfig::ReadGap { QStringLiteral("AT+MID"), QStringLiteral("+ERR=-1") }));
        QVERIFY(!config.readGap(Field::edSSID));
        QCOMPARE(rig.udpLines, QStringList { QStringLiteral("+ok=Intruder") });
        QCOMPARE(rig.progress.errorNames, QStringList { QStringLiteral("AT+MID") });
        QVERIFY(rig.progress.open);
        QVERIFY(!rig.core.link().commandState().SerialInputMuted);
    }

    void scanOverUdpEndsWithAnEmptyDatagram()
    {
        NetworkRig rig;
        rig.network.link().setActiveModuleIP(NetworkRig::ModuleIp);
        rig.network.btnReadConfigByUDPClick();
        ModuleSession &session = rig.core.session();
        bool scanned = false;
        answerRead(rig, [&](const QString &name) {
            if (name != QLatin1String("AT+WSCAN") || scanned)
                return QStringLiteral("+ok=");
            scanned = true;
            rig.receive(QStringLiteral("+ok=\r\nCh,SSID,BSSID,Security,Indicator\r\n"));
            rig.advanceBy(2000); // networks keep the reply alive past the watchdog
            rig.receive(QStringLiteral("6,Net A,02:00:00:00:00:01,WPA2PSK/AES,80\r\n"));
            rig.advanceBy(2000);
            rig.receive(QStringLiteral("1,Net B,02:00:00:00:00:02,OPEN/NONE,40\r\n"));
            return QString();
        });
        QVERIFY(scanned);
        QVERIFY(session.ConfigReadOnce());
        const auto rows = rig.core.scanResults().rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).ssid, QStringLiteral("Net A"));
        QCOMPARE(rows.at(1).security, QStringLiteral("OPEN/NONE"));
        QCOMPARE(rig.progress.errors, 0);
    }

    void threeTimeOutsStopTheRead_data()
    {
        QTest::addColumn<SequencePacing>("pacing");
        QTest::addColumn<int>("step");
        QTest::newRow("answer-driven") << SequencePacing::AnswerDriven << 0;
        QTest::newRow("classic") << SequencePacing::Classic << 50;
    }
    void threeTimeOutsStopTheRead()
    {
        QFETCH(SequencePacing, pacing);
        QFETCH(int, step);
        NetworkRig rig;
        rig.settings.usePacing(pacing);
        rig.network.link().setActiveModuleIP(NetworkRig::ModuleIp);
        ModuleSession &session = rig.core.session();
        rig.network.btnReadConfigByUDPClick();
        rig.advanceBy(step);
        QCOMPARE(session.PendingCommandName(), QStringLiteral("AT+PLANG"));
        rig.advanceBy(2499);
        QCOMPARE(rig.progress.errors, 0);
        rig.advanceBy(1);
        QCOMPARE(rig.progress.errors, 1);
        // The read goes on with the next query; the silent one is not sent again.
        rig.advanceBy(std::max(step, 1));
        QCOMPARE(session.PendingCommandName(), QStringLiteral("AT+WMODE"));
        rig.advanceBy(2500 + 100 + 2500);
        QCOMPARE(rig.progress.errors, 3);
        QCOMPARE(session.ReadStep(), 0);
        QVERIFY(session.PendingCommandName().isEmpty());
        QVERIFY(rig.progress.statuses.contains(QStringLiteral("Reading stopped!")));
        QVERIFY(rig.core.link().commandState().SerialInputMuted);
        QVERIFY(!session.ConfigReadOnce());
        // A late answer changes nothing, and a later read works.
        rig.receive(QStringLiteral("+ok=late"));
        rig.network.btnReadConfigByUDPClick();
        answerRead(rig, [](const QString &name) {
            return name == QLatin1String("AT+WSCAN") ? QString() : QStringLiteral("+ok=");
        });
        QVERIFY(session.ConfigReadOnce());
        QVERIFY(!rig.core.link().commandState().SerialInputMuted);
    }

    void readBackTakesAnswersFromTheModulesNetPort()
    {
        NetworkRig rig;
        GpioPwmControl &gpio = rig.network.gpio();
        gpio.setTargetAddress(NetworkRig::ModuleIp);
        gpio.setNetPort(QStringLiteral("6789"));
        QList<QPair<int, bool>> states;
        connect(&rig.network, &NetworkCore::gpioStateRead, &rig.network,
            [&states](int index, bool high) {
                states.append({ index, high });
            });
        gpio.readAll();
        rig.receive(QStringLiteral("1\r\n"), NetworkRig::ModuleIp, 6789);
        rig.receive(QStringLiteral("1"), NetworkRig::OtherIp, 6789); // not the module
        rig.receive(QStringLiteral("1"), NetworkRig::ModuleIp, 48899); // not its net port
        rig.receive(QStringLiteral("+ERR=-2"), NetworkRig::ModuleIp, 6789);
        rig.receive(QStringLiteral("1"), NetworkRig::ModuleIp, 6789);
        QCOMPARE(states, (QList<QPair<int, bool>> { { 0, true }, { 1, false }, { 2, true } }));
        QCOMPARE(gpio.GpioReadBackIndex(), 0);
        QCOMPARE(rig.udpLines.size(), 5); // every answer is still shown
    }

    void pwmWaitsTenMillisecondsOfStillness()
    {
        NetworkRig rig;
        GpioPwmControl &gpio = rig.network.gpio();
        QSignalSpy sent(&gpio, &GpioPwmControl::pwmSent);
        QCOMPARE(gpio.sliderMoved(11, 30, false, 1), 30);
        rig.advanceBy(5);
        QCOMPARE(gpio.sliderMoved(12, 40, true, 15), 60);
        rig.advanceBy(9);
        QCOMPARE(sent.count(), 0);
        rig.advanceBy(1);
        QCOMPARE(sent.count(), 2); // each output that moved
        QCOMPARE(sent.at(1).at(0).toString(), QStringLiteral("pwm 12 60000 40"));
        rig.advanceBy(100);
        QCOMPARE(sent.count(), 2);
    }

    void netPortIsNeededForTheOutputBoxes()
    {
        NetworkRig rig;
        GpioPwmControl &gpio = rig.network.gpio();
        gpio.setNetPort(QStringLiteral("   "));
        QVERIFY(!gpio.SendGpioOut(11, true));
        gpio.setNetPort(QStringLiteral("6789"));
        QVERIFY(gpio.SendGpioOut(11, true));
    }
};

QTEST_GUILESS_MAIN(TstUdpDispatch)
#include "tst_udpdispatch.moc"
