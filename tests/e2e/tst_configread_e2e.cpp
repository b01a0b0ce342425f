// The program reads the whole configuration of zelwifi-modsim over a real pseudo-terminal, in
// real time, and the three tabs show exactly the module's values.
#include "app/scanlistview.h"
#include "app/tform1.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "controltext.h"
#include "link/rs232link.h"
#include "modsimexpect.h"
#include "modsimprocess.h"
#include "serialread.h"
#include "testenvironment.h"
#include "windows/tfrmprogressbar.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace zel;

class TstConfigReadE2e : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;
    static constexpr int Patience = 60000;

    // A module in reach of many networks, so that a paced scan reply takes a while. Its NTP
    // server is this PC, named by the hosts file: the name lookup asks no DNS server.
    static ModuleState crowdedState()
    {
        ModuleState state = customState();
        state.ntpServer = QStringLiteral("127.0.0.1");
        for (int i = int(state.networks.size()); i < 18; ++i) {
            state.networks.append({ QString::number(1 + i % 13), QStringLiteral("Net %1").arg(i),
                QStringLiteral("02:5A:45:30:00:%1").arg(i, 2, 10, QLatin1Char('0')),
                QStringLiteral("WPA2PSK/AES"), 90 - 3 * i });
        }
        return state;
    }

private slots:
    void readShowsTheModuleInTheTabs_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("prompt module") << QStringList {};
        // Every answer 150 ms late; the scan starts answering after 1.2 s and then sends its
        // networks over two more seconds, longer than the reply time-out.
        QTest::newRow("slow module") << QStringList { "--delay", "150", "--delay", "AT+WSCAN=1200",
            "--pace", "AT+WSCAN=105" };
    }

    void readShowsTheModuleInTheTabs()
    {
        QFETCH(QStringList, faults);
        const QString stateFile = QDir(m_env.path()).filePath(QStringLiteral("module.json"));
        const ModuleState state = crowdedState();
        QVERIFY(state.saveFile(stateFile));
        test::ModsimProcess sim(QDir(m_env.path()).filePath(QStringLiteral("ttyZEL1")));
        QVERIFY(sim.start(QStringList { QStringLiteral("--state"), stateFile } + faults));

        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        w.show();
        test::readOverSerial(w, sim.linkPath(), Patience);
        if (QTest::currentTestFailed())
            return;
        auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PC"));
        // The configuration tabs are opened only now: they show what was read while they did
        // not exist yet.
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("edSSID")));
        tabs->setCurrentIndex(TForm1::TabSta);

        const QStringList mismatches = test::configMismatches(w, expectationsFor(state));
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(u'\n')));
        // The NTP server's name follows its address.
        tabs->setCurrentIndex(TForm1::TabCommon);
        auto *ntpName = w.findChild<QLabel *>(QStringLiteral("lbNtpSer"));
        QTRY_COMPARE_WITH_TIMEOUT(ntpName->text(), QStringLiteral("localhost"), 10000);
        tabs->setCurrentIndex(TForm1::TabSta);

        auto *scan = w.findChild<ScanListView *>(QStringLiteral("ListView1"));
        QCOMPARE(scan->topLevelItemCount(), int(state.networks.size()));
        for (int i = 0; i < scan->topLevelItemCount(); ++i)
            QCOMPARE(scan->topLevelItem(i)->text(1), state.networks[i].ssid);

        // A network double-clicked becomes the STA network: the one whose name has a comma.
        const auto withComma = std::find_if(state.networks.begin(), state.networks.end(),
            [](const ScannedNetwork &n) { return n.ssid.contains(u','); });
        const int pick = withComma == state.networks.end()
            ? int(state.networks.size()) - 1
            : int(withComma - state.networks.begin());
        QTreeWidgetItem *row = scan->topLevelItem(pick);
        scan->scrollToItem(row);
        scan->setCurrentItem(row);
        const QRect cell = scan->visualItemRect(row);
        QTest::mouseDClick(scan->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(w.config().text(Field::edSSID), state.networks[pick].ssid);
        const QString security = state.networks[pick].security;
        QVERIFY(!w.config().text(Field::cbxAuth).isEmpty());
        QVERIFY(security.startsWith(w.config().text(Field::cbxAuth)));
        QVERIFY(security.endsWith(w.config().text(Field::cbxEncrypt)));

        tabs->setCurrentIndex(TForm1::TabAp);
        auto *clients = w.findChild<QListWidget *>(QStringLiteral("ListBox1"));
        QVERIFY(clients);
        QStringList listed;
        for (int i = 0; i < clients->count(); ++i)
            listed << clients->item(i)->text();
        QCOMPARE(listed, state.clients);
    }
};

QTEST_MAIN(TstConfigReadE2e)
#include "tst_configread_e2e.moc"
