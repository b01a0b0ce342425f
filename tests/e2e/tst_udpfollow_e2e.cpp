// A write over UDP that changes where the module is, between private network namespaces in real
// time against zelwifi-modsim: the module takes its new address at the restart after the write
// (--address-after-restart), and the program, told to follow it, finds it again by its MAC,
// opens the link where it is now, says so, and reads it there.
#include "app/terminalview.h"
#include "app/tform1.h"
#include "changelistanswers.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "configedits.h"
#include "core/modulewriter.h"
#include "messageboxcatcher.h"
#include "modsimexpect.h"
#include "network/networkcore.h"
#include "network/udplink.h"
#include "networklab.h"
#include "sequencewait.h"
#include "testenvironment.h"
#include "time/ntpnamelookup.h"
#include "udpmodsim.h"
#include "udpsteps.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace zel;
using namespace zel::test;

namespace {

// The address the module moves to; inside the lab's range, on the module's own link.
const QString MovedTo = QStringLiteral("198.51.100.111");

} // namespace

class TstUdpFollowE2e : public QObject
{
    Q_OBJECT

    IsolatedEnvironment m_env;
    NetworkLab m_lab;

private slots:
    void initTestCase()
    {
        QString why;
        if (!NetworkLab::isSupported(&why))
            QSKIP(qPrintable(why));
        QVERIFY2(m_lab.setUp(1, &why), qPrintable(why));
        QVERIFY2(m_lab.ip(0, { QStringLiteral("addr add %1/24 dev eth0").arg(MovedTo) }, &why),
            qPrintable(why));
    }

    void moduleFoundAgainWhereItMoved()
    {
        const QString stateFile = QDir(m_env.path()).filePath(QStringLiteral("module.json"));
        const ModuleState state = customState();
        QVERIFY(state.saveFile(stateFile));
        UdpModsim sim;
        QVERIFY2(sim.start({ QStringLiteral("--udp-bind"), NetworkLab::address(0),
                               QStringLiteral("--address-after-restart"), MovedTo,
                               QStringLiteral("--state"), stateFile, QStringLiteral("--delay"),
                               QStringLiteral("50") },
                     &m_lab, 0),
            sim.errors().constData());
        const NetworkLab::Inside pc = m_lab.enter(NetworkLab::Pc);
        QVERIFY(pc.isValid());
        MessageBoxCatcher boxes;
        ChangeListAnswers lists;
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        w.show();
        findOpenAndRead(w, state.udpPassword);
        if (QTest::currentTestFailed())
            return;

        // The STA address the module will take after its restart.
        control<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabSta);
        control<QRadioButton>(w, "rbSTAstaticIP")->click();
        for (const auto &[name, value] : { std::pair { "edIPadr", MovedTo },
                 std::pair { "edIPmask", QStringLiteral("255.255.255.0") },
                 std::pair { "edGateway", QStringLiteral("198.51.100.1") },
                 std::pair { "edDNSserver", QStringLiteral("198.51.100.1") } }) {
            auto *edit = control<QLineEdit>(w, name);
            edit->selectAll();
            QTest::keyClicks(edit, value);
        }
        control<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabUdp);
        pickWriteGroup(w, 1);
        QSignalSpy followed(&w.appCore().writer(), &ModuleWriter::followEnded);
        control<QPushButton>(w, "btnWriteUdpConfig")->click();
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(u'|')));
        QCOMPARE(lists.requests.size(), 1);
        QVERIFY2(lists.requests.first().notes.join(u' ').contains(
                     QStringLiteral("find it again on the network by its MAC")),
            qPrintable(lists.requests.first().notes.join(u'|')));
        QTRY_VERIFY_WITH_TIMEOUT(!followed.isEmpty(), UdpPatience);
        QVERIFY2(followed.first().at(0).toBool(), qPrintable(followed.first().at(1).toString()));
        QVERIFY(w.link().session().run()->verdict()->verified());
        QVERIFY(followed.first().at(1).toString().contains(QStringLiteral("is now at ") + MovedTo));
        QCOMPARE(w.statusText()->text(), followed.first().at(1).toString());
        QCOMPARE(w.network().link().ActiveModuleIP(), MovedTo);
        QCOMPARE(control<QLineEdit>(w, "Edit3")->text(), MovedTo);
        QVERIFY(sequenceEnded(w, UdpPatience)); // the verdict closed
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(u'|')));

        // The module answers where it is now: a read there shows the address it took.
        QTRY_VERIFY_WITH_TIMEOUT(w.network().link().countdownRunning(), UdpPatience);
        // As a user sees it before reading: the module answered the discovery and then the
        // handshake's password, both with where it is now.
        auto *terminal = control<TerminalView>(w, "TerminalUDP");
        const auto answersFromThere = [&] {
            terminal->flushQueued();
            return terminal->lines()
                .filter(QRegularExpression(u'^' + QRegularExpression::escape(MovedTo) + u','))
                .size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(answersFromThere(), 2, UdpPatience);
        readOverUdp(w);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(w.config().text(Field::edIPadr), MovedTo);
    }
};

QTEST_MAIN(TstUdpFollowE2e)
#include "tst_udpfollow_e2e.moc"
