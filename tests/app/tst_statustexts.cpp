// Texts of the status bar and the port box that can be longer than their room: they are cut
// short with an ellipsis rather than widening the window or running past its edge, and the
// whole text stays reachable in the tooltip.
#include "app/elidedlabel.h"
#include "app/portcombobox.h"
#include "app/statuspanel.h"
#include "windowrig.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

using namespace zel;

namespace {

const QString LongPath
    = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");

// What a tooltip request over `w` shows; empty when it shows none.
QString tooltipOver(QWidget *w)
{
    QToolTip::hideText();
    const QPoint at = w->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TstStatusTexts : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

private slots:
    void init() { m_env.clearSettings(); }

    void labelCutsOnlyWhatDoesNotFit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cut");
        const QString longText = QStringLiteral("RS232 port /dev/ttyUSB0 could not be opened: "
                                                "permission denied (add yourself to dialout)");
        QTest::newRow("fits") << int(Qt::ElideRight) << QStringLiteral("UDP started properly")
                              << 400 << false;
        QTest::newRow("end cut") << int(Qt::ElideRight) << longText << 200 << true;
        QTest::newRow("middle cut") << int(Qt::ElideMiddle) << LongPath << 150 << true;
    }
    void labelCutsOnlyWhatDoesNotFit()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, cut);
        QWidget window;
        auto *label = new ElidedLabel(&window, Qt::TextElideMode(mode));
        label->setText(text);
        label->setGeometry(0, 0, width, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label->isElided(), cut);
        QCOMPARE(label->text(), text);
        const QString shown = label->shownText();
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= width);
        // The label never asks for the whole text's width as its least.
        QVERIFY(label->minimumSizeHint().width() <= 200);
        if (!cut) {
            QCOMPARE(shown, text);
            QVERIFY(tooltipOver(label).isEmpty());
            return;
        }
        QVERIFY(shown.contains(QChar(0x2026)));
        if (mode == Qt::ElideMiddle) {
            QVERIFY(shown.startsWith(QStringLiteral("/dev/")));
            QVERIFY(shown.endsWith(QStringLiteral("port0")));
        } else {
            QVERIFY(shown.startsWith(text.left(10)));
        }
        QCOMPARE(tooltipOver(label), text);
    }

    // A long error in the status bar at the smallest window: the window keeps its width, the
    // text ends inside it, cut short, with the whole text in the tooltip.
    void longStatusTextStaysInsideTheWindow()
    {
        test::WindowRig rig;
        rig.window.resize(800, 628);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        // As long as an error with its advice.
        const QString error = QStringLiteral("RS232 port ") + LongPath
            + QStringLiteral(" could not be opened: permission denied. Add your user to the "
                             "dialout group and log in again.");
        rig.window.statusText()->setText(error);
        QTest::qWait(0);
        QCOMPARE(rig.window.width(), 800);
        QVERIFY(rig.window.minimumSizeHint().width() <= 800);
        auto *status = qobject_cast<ElidedLabel *>(rig.window.statusText());
        QVERIFY(status);
        const QRect inWindow(status->mapTo(&rig.window, QPoint()), status->size());
        QVERIFY(rig.window.rect().contains(inWindow));
        QVERIFY(status->isElided());
        QCOMPARE(tooltipOver(status), status->text());
    }

    // The COM panel takes the room a long device path needs, up to a limit, and cuts the
    // middle of what is longer still: both ends of the path show.
    void comPanelShowsBothEndsOfALongPath()
    {
        test::WindowRig rig;
        rig.window.resize(800, 628);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        const QString path = QStringLiteral("/dev/ttyUSB12");
        for (const QString &name : { path, LongPath }) {
            rig.port->setAvailablePorts({ name });
            rig.child<QComboBox>("ComboBox1")->setCurrentText(name);
            rig.child<QPushButton>("btnStart")->click();
            QVERIFY(rig.advanceUntil([&] { return rig.window.Panel2()->label()->text() == name; }));
            ElidedLabel *label = rig.window.Panel2()->label();
            QTRY_COMPARE(label->isElided(), name == LongPath);
            QVERIFY(label->shownText().endsWith(name.right(5)));
            QCOMPARE(tooltipOver(label), name == LongPath ? name : QString());
            QVERIFY(rig.window.width() == 800);
            rig.child<QPushButton>("btnStart")->click(); // Stop
            QVERIFY(
                rig.advanceUntil([&] { return rig.window.Panel2()->label()->text() == "COM"; }));
        }
    }

    // The STA form grows with the window: at 1280 x 800 a whole SSID of 32 characters shows.
    void staFormGrowsWithTheWindow()
    {
        test::WindowRig rig;
        rig.window.resize(800, 628);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.window.showTab(TForm1::TabSta);
        auto *ssid = rig.child<QLineEdit>("edSSID");
        ssid->setText(QStringLiteral("Workshop-2nd-floor-north-wing-AP"));
        QCOMPARE(ssid->text().size(), 32);
        QTRY_VERIFY(ssid->isVisible());
        const int narrow = ssid->width();
        rig.window.resize(1280, 800);
        QTRY_VERIFY(ssid->width() > narrow);
        QVERIFY(
            ssid->fontMetrics().horizontalAdvance(ssid->text()) < ssid->contentsRect().width() - 4);
    }

    // A path longer than the port box: the box's tooltip names it whole, after its hint.
    void portBoxTooltipNamesALongPath()
    {
        test::WindowRig rig;
        rig.window.resize(800, 628);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        auto *box = rig.child<PortComboBox>("ComboBox1");
        box->setCurrentText(QStringLiteral("COM1"));
        QVERIFY(!box->isTextCut());
        box->setCurrentText(LongPath);
        QVERIFY(box->isTextCut());
        QCOMPARE(tooltipOver(box), box->toolTip() + QStringLiteral("\n") + LongPath);
    }
};

QTEST_MAIN(TstStatusTexts)
#include "tst_statustexts.moc"
