#include "udpsteps.h"

#include "app/modulelistmodel.h"
#include "app/terminalview.h"
#include "app/tform1.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "controltext.h"
#include "link/rs232link.h"
#include "modsimexpect.h"
#include "network/modulediscovery.h"
#include "network/networkcore.h"
#include "network/udplink.h"
#include "networklab.h"
#include "windows/tfrmprogressbar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace zel::test {

QStringList receivedLines(const TerminalView &terminal)
{
    QStringList texts;
    for (const TerminalEntry &entry : terminal.entries()) {
        if (entry.kind == TerminalEntry::Kind::Received)
            texts << entry.text;
    }
    return texts;
}

void findAndOpen(TForm1 &w, const QString &password)
{
    auto *terminal = control<TerminalView>(w, "TerminalUDP");
    const auto heard = [terminal] {
        return receivedLines(*terminal);
    };
    const qsizetype shownBefore = heard().size();
    control<QComboBox>(w, "cbxUDPIPs")->setCurrentText(NetworkLab::address(NetworkLab::Pc));
    control<QLineEdit>(w, "edUdpPass")->setText(password);
    auto *list = control<QTableView>(w, "lvUDP");
    const QAbstractItemModel *rows = list->model();
    // The module's row, once it answered the latest Refresh (earlier modules stay listed).
    const auto answeredRow = [rows] {
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->index(row, ModuleListModel::ColumnIp).data().toString()
                    == NetworkLab::address(0)
                && rows->index(row, ModuleListModel::ColumnState).data().toString()
                    == QLatin1String("answered"))
                return rows->index(row, ModuleListModel::ColumnIp);
        }
        return QModelIndex();
    };
    // A module that is still restarting misses the discovery; like a user, refresh again.
    const ModuleDiscovery &discovery = w.network().discovery();
    for (int attempt = 0; attempt < 20; ++attempt) {
        control<QPushButton>(w, "BitBtn2")->click();
        QVERIFY(discovery.collecting());
        QTRY_VERIFY_WITH_TIMEOUT(!discovery.collecting(), UdpPatience);
        if (answeredRow().isValid())
            break;
    }
    QCOMPARE(rows->rowCount(), 1);
    const QModelIndex item = answeredRow();
    QVERIFY(item.isValid());
    list->setCurrentIndex(item);
    const QPoint row = list->visualRect(item).center();
    // A double-click is the second click of a pair.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    QTRY_VERIFY_WITH_TIMEOUT(w.network().link().countdownRunning(), UdpPatience);
    QCOMPARE(control<QLineEdit>(w, "Edit3")->text(), NetworkLab::address(0));
    // The module answers the password of the handshake as it answers a discovery. A read
    // started before that answer is in would take it for the answer to its first query:
    // like a user, wait until the terminal shows it (after the discovery's own answer).
    QTRY_VERIFY2_WITH_TIMEOUT(heard().size() == shownBefore + 2,
        qPrintable(heard().mid(shownBefore).join(u'|')), UdpPatience);
}

void readOverUdp(TForm1 &w)
{
    control<QPushButton>(w, "btnReadConfigByUDP")->click();
    const QPointer<SequenceRun> run = w.link().session().run();
    QVERIFY(run && run->running());
    QTRY_VERIFY_WITH_TIMEOUT(run && run->state() == SequenceRun::State::Done, UdpPatience);
    QTRY_VERIFY_WITH_TIMEOUT(TfrmProgressBar::current() == nullptr, UdpPatience);
}

void pickWriteGroup(TForm1 &w, int index)
{
    auto *box = control<QComboBox>(w, "ComboBox2");
    box->showPopup();
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    // The list stays open for more ticks; Escape closes it.
    QVERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
}

void findOpenAndRead(TForm1 &w, const QString &password)
{
    findAndOpen(w, password);
    if (!QTest::currentTestFailed())
        readOverUdp(w);
}

QStringList tabMismatches(TForm1 &w, const ModuleState &state)
{
    auto *tabs = control<QTabWidget>(w, "PC");
    for (int tab : { TForm1::TabSta, TForm1::TabAp, TForm1::TabCommon })
        tabs->setCurrentIndex(tab);
    return configMismatches(w, expectationsFor(state));
}

} // namespace zel::test
