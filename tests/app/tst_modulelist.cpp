// The module list of the UDP tab over a discovery fed in virtual time: natural order with a
// tie-break on the address that holds from one Refresh to the next, sorting by any column,
// the filter over all columns, ticks with "Select all shown" and the counts, the states and
// "last seen", the marker of the link and a double-click.
#include "app/modulelistmodel.h"
#include "app/modulelistpanel.h"
#include "app/modulesortproxy.h"
#include "network/modulediscovery.h"
#include "testenvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace zel;
using namespace zel::test;

namespace {

// The order of the members matters: discovery needs the scheduler of time, and model needs
// discovery. They are built from top to bottom and destroyed in reverse, so the panel goes before
// the model it shows.
struct ListRig
{
    VirtualTime time;
    ModuleDiscovery discovery { time.scheduler() };
    ModuleListModel model { discovery };
    ModuleListPanel panel;

    ListRig()
    {
        // Ties "now" to virtual time: 08:00:00 plus the milliseconds elapsed. After one refresh()
        // of 2000 ms the clock reads 08:00:02, which makes the "last seen" texts exact.
        discovery.setClock([this] {
            return QDateTime(QDate(2024, 5, 6), QTime(8, 0)).addMSecs(time.now().count());
        });
        // Both discovery signals lead to the same sync(), so the model catches up when the modules
        // change as well as when a Refresh has its list ready.
        QObject::connect(
            &discovery, &ModuleDiscovery::modulesChanged, &model, &ModuleListModel::sync);
        QObject::connect(&discovery, &ModuleDiscovery::listReady, &model, &ModuleListModel::sync);
        panel.setModel(&model);
    }
    // One Refresh in which these "ip,mac,name" rows answer, in this order.
    void refresh(const QStringList &replies)
    {
        discovery.begin({});
        for (const QString &reply : replies)
            discovery.collect(reply, reply.section(u',', 0, 0));
        // Lets the Refresh run out, after which modules that kept silent turn from "asked" to "no
        // answer". It also puts successive refresh() calls 2 s apart on the clock.
        time.advanceBy(Millis(2000));
    }
    QStringList column(int column) const
    {
        QStringList texts;
        // Reads the model attached to the view and not the rig's own model, so the texts come
        // sorted and filtered as the user sees them.
        const QAbstractItemModel *shown = panel.view()->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            texts << shown->index(row, column).data().toString();
        return texts;
    }
    QString counts() const
    {
        return panel.findChild<QLabel *>(QStringLiteral("lbModuleCount"))->text();
    }
    void filter(const QString &text)
    {
        panel.findChild<QLineEdit *>(QStringLiteral("edModuleFilter"))->setText(text);
    }
};

// Chosen to tell the orderings apart. Three modules share a name and arrive as .30, .4, .12, which
// is sorted neither as numbers nor as text, and MODSIM-10 stands before MODSIM-2 as it would in a
// plain text sort.
const QStringList Factory {
    "10.0.0.30,AC0000000030,FACTORY",
    "10.0.0.4,AC0000000004,FACTORY",
    "10.0.0.12,AC0000000012,FACTORY",
    "10.0.0.10,AC0000000010,MODSIM-10",
    "10.0.0.9,AC0000000009,MODSIM-2",
};

} // namespace

class TstModuleList : public QObject
{
    Q_OBJECT

private slots:
    // By name, numbers as numbers; identical names by address, however the replies came in.
    void namesInNaturalOrderTiesByAddress()
    {
        ListRig rig;
        rig.refresh(Factory);
        // FACTORY comes first, its ties by address as numbers: .4, .12, .30. MODSIM-2 (.9) then
        // precedes MODSIM-10 (.10), because 2 is less than 10.
        const QStringList ips { "10.0.0.4", "10.0.0.12", "10.0.0.30", "10.0.0.9", "10.0.0.10" };
        QCOMPARE(rig.column(ModuleListModel::ColumnIp), ips);
        QCOMPARE(rig.column(ModuleListModel::ColumnName).last(), QStringLiteral("MODSIM-10"));
        QStringList reversed = Factory;
        std::reverse(reversed.begin(), reversed.end());
        // The same modules answer in the opposite order. A tie broken by arrival would now turn
        // the three FACTORY rows around.
        rig.refresh(reversed);
        QCOMPARE(rig.column(ModuleListModel::ColumnIp), ips);
    }

    void anyColumnSorts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("ips");
        // Addresses compare as numbers: sorted as text, .10 and .12 would come before .4.
        QTest::newRow("address") << int(ModuleListModel::ColumnIp) << int(Qt::AscendingOrder)
                                 << QStringList { "10.0.0.4", "10.0.0.9", "10.0.0.10", "10.0.0.12",
                                        "10.0.0.30" };
        QTest::newRow("address, down")
            << int(ModuleListModel::ColumnIp) << int(Qt::DescendingOrder)
            << QStringList { "10.0.0.30", "10.0.0.12", "10.0.0.10", "10.0.0.9", "10.0.0.4" };
        QTest::newRow("MAC") << int(ModuleListModel::ColumnMac) << int(Qt::AscendingOrder)
                             << QStringList { "10.0.0.4", "10.0.0.9", "10.0.0.10", "10.0.0.12",
                                    "10.0.0.30" };
        // Heard in two Refreshes 2 s apart: the older ones first, ties by address.
        QTest::newRow("last seen")
            << int(ModuleListModel::ColumnLastSeen) << int(Qt::AscendingOrder)
            << QStringList { "10.0.0.4", "10.0.0.9", "10.0.0.30", "10.0.0.10", "10.0.0.12" };
        // The modules that answered the second Refresh, .10 and .12, come before the three with
        // "no answer", and inside each group the address decides.
        QTest::newRow("state") << int(ModuleListModel::ColumnState) << int(Qt::AscendingOrder)
                               << QStringList { "10.0.0.10", "10.0.0.12", "10.0.0.4", "10.0.0.9",
                                      "10.0.0.30" };
    }
    void anyColumnSorts()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, ips);
        ListRig rig;
        rig.refresh(Factory);
        // Just .12 and .10 answer this time. That splits the rows by state and by time; with one
        // Refresh both columns would tie throughout and test nothing but the tie-break.
        rig.refresh({ Factory.at(2), Factory.at(3) });
        rig.panel.view()->sortByColumn(column, Qt::SortOrder(order));
        QCOMPARE(rig.column(ModuleListModel::ColumnIp), ips);
    }

    // The states and "last seen" of modules heard in an earlier Refresh only.
    void earlierModulesShowWhenLastSeen()
    {
        ListRig rig;
        rig.refresh(Factory);
        // This Refresh is driven by hand instead of through refresh(), so the states can be read
        // while it is still running: one module has answered and four are being asked.
        rig.discovery.begin({});
        rig.discovery.collect(Factory.at(1), QStringLiteral("10.0.0.4"));
        rig.model.sync();
        const QStringList asking = rig.column(ModuleListModel::ColumnState);
        QCOMPARE(asking.count(QStringLiteral("answered")), 1);
        QCOMPARE(asking.count(QStringLiteral("asked")), 4);
        rig.time.advanceBy(Millis(2000));
        QCOMPARE(rig.column(ModuleListModel::ColumnState).count(QStringLiteral("no answer")), 4);
        const int row
            = int(rig.column(ModuleListModel::ColumnIp).indexOf(QStringLiteral("10.0.0.4")));
        // The .4 module replied as the second Refresh began, 2 s after the clock's start. The row
        // below it is .12, the next FACTORY by address, which was heard in the first Refresh and
        // so keeps 08:00:00.
        QCOMPARE(rig.column(ModuleListModel::ColumnLastSeen).at(row),
            QStringLiteral("2024-05-06 08:00:02"));
        QCOMPARE(rig.column(ModuleListModel::ColumnLastSeen).at(row + 1),
            QStringLiteral("2024-05-06 08:00:00"));
    }

    void filterLooksAtEveryColumn_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("shown");
        QTest::newRow("name") << "modsim" << 2;
        QTest::newRow("address") << "10.0.0.1" << 2; // .10 and .12
        // Lower case finds upper case, and part of a MAC is enough: eight zeros followed by a 3
        // occur in the MAC of .30 and in no other.
        QTest::newRow("MAC, any case") << "ac000000003" << 1;
        QTest::newRow("state") << "no answer" << 3;
        QTest::newRow("nothing") << "zz" << 0;
        QTest::newRow("empty") << "" << 5;
    }
    void filterLooksAtEveryColumn()
    {
        QFETCH(QString, filter);
        QFETCH(int, shown);
        ListRig rig;
        rig.refresh(Factory);
        // Two of the five answer again, which leaves three rows reading "no answer" for the state
        // filter to find.
        rig.refresh({ Factory.at(0), Factory.at(4) });
        rig.filter(filter);
        QCOMPARE(rig.panel.shownCount(), shown);
        // The total stays at 5 whatever the filter is; only the middle number follows it.
        QCOMPARE(rig.counts(), QStringLiteral("5 modules, %1 shown, 0 selected").arg(shown));
    }

    // "Select all shown" ticks what the filter shows, unticks it when all are ticked, and
    // the ticks stay with their modules through a Refresh and a new sort.
    void selectAllShownAndTheCounts()
    {
        ListRig rig;
        rig.refresh(Factory);
        auto *selectShown = rig.panel.findChild<QCheckBox *>(QStringLiteral("cbxSelectShown"));
        rig.filter(QStringLiteral("factory"));
        QCOMPARE(selectShown->checkState(), Qt::Unchecked);
        selectShown->click();
        QCOMPARE(rig.counts(), QStringLiteral("5 modules, 3 shown, 3 selected"));
        QCOMPARE(selectShown->checkState(), Qt::Checked);
        rig.filter(QString());
        // With the filter gone five rows are shown and three of them are ticked, so the box can be
        // neither checked nor unchecked.
        QCOMPARE(selectShown->checkState(), Qt::PartiallyChecked);
        // The keys are built from the MAC and come in the order of the replies, .30, .4, .12, not
        // in the order shown.
        QCOMPARE(rig.model.checkedKeys(),
            (QStringList { "mac:AC0000000030", "mac:AC0000000004", "mac:AC0000000012" }));

        // mid(3) leaves the two MODSIM rows, so the three ticked modules do not answer this
        // Refresh. Their ticks must survive that as well as the new sort order.
        rig.refresh(Factory.mid(3));
        rig.panel.view()->sortByColumn(ModuleListModel::ColumnIp, Qt::DescendingOrder);
        QCOMPARE(rig.model.checkedCount(), 3);
        const QStringList ips = rig.column(ModuleListModel::ColumnIp);
        QAbstractItemModel *shown = rig.panel.view()->model();
        for (int row = 0; row < shown->rowCount(); ++row) {
            // Looks the tick up by the address in the same row, since after the descending sort
            // the row numbers say nothing about which module was ticked.
            const bool ticked
                = shown->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
            QCOMPARE(ticked,
                !ips.at(row).endsWith(QLatin1String(".9"))
                    && !ips.at(row).endsWith(QLatin1String(".10")));
        }
        rig.filter(QStringLiteral("factory"));
        selectShown->click(); // all shown are ticked: untick them
        QCOMPARE(rig.counts(), QStringLiteral("5 modules, 3 shown, 0 selected"));

        // A tick in the row's box, as a click would set it.
        QVERIFY(shown->setData(shown->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(rig.counts(), QStringLiteral("5 modules, 3 shown, 1 selected"));
        // sync() is not called here: the counts, ticks included, must drop to zero through the
        // connected signals alone.
        rig.discovery.clear();
        QCOMPARE(rig.counts(), QStringLiteral("0 modules, 0 shown, 0 selected"));
        QVERIFY(!selectShown->isEnabled());
    }

    void doubleClickOpensTheRowAndTheMarkerFollowsTheLink()
    {
        ListRig rig;
        rig.refresh(Factory);
        QSignalSpy activated(&rig.panel, &ModuleListPanel::moduleActivated);
        QTableView *view = rig.panel.view();
        rig.panel.resize(800, 400);
        rig.panel.show();
        // The row's rectangle is needed next, and it is reliable only once the window is on screen
        // and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&rig.panel));
        const QModelIndex name = view->model()->index(4, ModuleListModel::ColumnName);
        const QPoint at = view->visualRect(name).center();
        // Mouse events go to the viewport, the widget that holds the cells; visualRect() gives its
        // coordinates in that same system. The single count expected below shows that this plain
        // click does not activate the row.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first(), (QVariantList { "10.0.0.10", "MODSIM-10" }));

        rig.model.setActiveKey(QStringLiteral("mac:AC0000000010"));
        // Row 4 is MODSIM-10, last by name. The marker is an icon in the first column, and it must
        // appear on that row and be absent from the other four.
        for (int row = 0; row < 5; ++row) {
            const bool marked = !view->model()->index(row, 0).data(Qt::DecorationRole).isNull();
            QCOMPARE(marked, row == 4);
        }
    }
};

QTEST_MAIN(TstModuleList)
#include "tst_modulelist.moc"
