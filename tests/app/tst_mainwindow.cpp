/*
 * Checks the main window from the outside: a test builds a TForm1, finds its controls by object
 * name, drives them as a user would and compares what they show with AppSettings, the link or the
 * module record. Stored settings are the only state that could pass between tests, so they are
 * cleared before each one. Whatever a test stores is written before its window is built, because
 * the expected texts are checked straight after construction. Controls on pages that are built
 * late can be looked up only once their page has been opened or asked for.
 */
#include "app/appage.h"
#include "app/lamp.h"
#include "app/pagetabbar.h"
#include "app/portcombobox.h"
#include "app/stapage.h"
#include "app/statuspanel.h"
#include "app/tform1.h"
#include "common/appsettings.h"
#include "common/settingsstore.h"
#include "common/sysinfo.h"
#include "config/moduleconfig.h"
#include "link/rs232link.h"
#include "testenvironment.h"
#include "windows/tfrmads.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

using namespace zel;

// Qt Test runs the private slots in declaration order on one object, so m_env serves the whole
// run. Each test builds its own window on the stack and leaves no controls behind.
class TstMainWindow : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

    // Searches the whole widget tree for an object of type T with this name. A missing control
    // ends the whole run through qFatal rather than failing one test, so the page that holds the
    // control must be built first. Where absence is the expected result, the tests call findChild
    // themselves.
    template<typename T> static T *child(const QWidget &w, const char *name)
    {
        auto *found = w.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

private slots:
    // Qt Test calls this before every test function and every data row, so a test that stores
    // nothing sees the defaults.
    void init() { m_env.clearSettings(); }

    void firstStartShowsDefaults()
    {
        TForm1 w;
        QCOMPARE(w.objectName(), QStringLiteral("Form1"));
#ifdef Q_OS_WIN
        QCOMPARE(child<QComboBox>(w, "ComboBox1")->currentText(), QStringLiteral("COM1"));
#else
        // No COM1 on Linux: the first port found (a USB adapter before a built-in port), if any,
        // once the window is on the screen.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Polls, since the port list may be filled only after the window is exposed. With no port
        // on the machine the expected text is whatever firstFound() gives for an empty list.
        QTRY_COMPARE(child<QComboBox>(w, "ComboBox1")->currentText(),
            PortComboBox::firstFound(TVxComPort::AvailableComPortEntries()));
#endif
        QCOMPARE(child<QComboBox>(w, "ComboBox4")->currentText(), QStringLiteral("115200"));
        QVERIFY(!child<QCheckBox>(w, "CheckBox2")->isChecked());
        QVERIFY(!child<QCheckBox>(w, "CheckBox1")->isChecked());
        QCOMPARE(child<QLineEdit>(w, "edUDPRxPort")->text(), QStringLiteral("9876"));
        QCOMPARE(child<QLineEdit>(w, "edUdpPass")->text(), QStringLiteral("KV-B27NOVELMIXTER"));
        // Builds the tools page, which a fresh window lacks; without this call the two lookups
        // below would abort the run.
        w.toolsPage();
        QVERIFY(child<QCheckBox>(w, "cbWinTabsStyle")->isChecked());
        QVERIFY(!child<QCheckBox>(w, "cbxAutoRestartAferUdpUpload")->isChecked());
        QCOMPARE(w.windowTitle(), QStringLiteral("ZEL WIFI Config ") + VersionText());
        QCOMPARE(w.minimumSize(), QSize(800, 628));
    }

    // The scheme decides: http and https give a window, file and ftp do not. The https row has
    // blanks around the address, so the stored text has to be accepted with them.
    void adsWindowFollowsTheAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("created");
        QTest::newRow("none (the default)") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("file") << "file:///etc/hostname" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/ads.html" << false;
        QTest::newRow("http") << "http://127.0.0.1:9/ads.html" << true;
        QTest::newRow("https") << " https://127.0.0.1:9/ads.html " << true;
    }

    void adsWindowFollowsTheAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, created);
        // The empty row writes nothing, which tests a setting that is absent rather than one
        // stored as empty.
        if (!address.isEmpty())
            AppSettings::AdsPageAddress.write(address);
        TForm1 w;
        QCOMPARE(w.adsWindow() != nullptr, created);
        if (created) {
            // Having a parent ties the ads window's lifetime to the main window, while isWindow()
            // confirms that it is still a top-level window and not a control inside it.
            QCOMPARE(w.adsWindow()->parentWidget(), &w);
            QVERIFY(w.adsWindow()->isWindow());
            QVERIFY(!w.adsWindow()->isVisible());
        }
    }

    // Without an ads address, showing the window never brings Qt WebEngine into the process.
    void noAdsAddressNoWebEngine()
    {
        TForm1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(0); // what the first showing posted runs now
        // Linux lists here the files mapped into the process, so a loaded WebEngine library shows
        // by its path. The list covers the whole process, including anything earlier tests loaded:
        // the ads windows built by adsWindowFollowsTheAddress() must not have brought the engine
        // in either.
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("no /proc/self/maps here");
        QVERIFY(!maps.readAll().contains("WebEngine"));
        QVERIFY(!w.adsWindow());
    }

    void frameLayout()
    {
        TForm1 w;
        auto *tabs = child<QTabWidget>(w, "PC");
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) {
            captions << tabs->tabText(i);
            QCOMPARE(w.sheet(i)->Color(), w.palette().color(QPalette::Base));
        }
        QCOMPARE(captions,
            QStringList({ "UDP", "Terminal", "STA", "AP", "Common", "Tools / settings" }));
        QCOMPARE(tabs->currentIndex(), 0);
        // The leading blanks belong to the caption: they make room for the lamp, which
        // lampsSitClearOfTheirCaptions() measures in pixels.
        QCOMPARE(child<QGroupBox>(w, "grRS232")->title(), QStringLiteral("          RS232 "));
        QCOMPARE(
            child<QGroupBox>(w, "grUdpServer")->title(), QStringLiteral("          UDP Server "));
        QCOMPARE(child<QWidget>(w, "pnlHeader")->maximumHeight(), 41);
        QCOMPARE(w.Panel2()->label()->text(), QStringLiteral("COM"));
        QCOMPARE(w.Panel6a()->label()->objectName(), QStringLiteral("lbATpnl"));
        QCOMPARE(w.pnlUDP()->imageIndex(), 0);
        const auto baud = child<QComboBox>(w, "ComboBox4");
        QCOMPARE(baud->count(), 13);
        QCOMPARE(baud->itemText(12), QStringLiteral("460800"));
    }

    void localAddressList()
    {
        TForm1 w;
        auto *ips = child<QComboBox>(w, "cbxUDPIPs");
        QCOMPARE(ips->itemText(0), QStringLiteral("0.0.0.0 All"));
        QCOMPARE(ips->itemText(1), QStringLiteral("127.0.0.1"));
        // Two fixed entries come first, then one for each address of the PC: with two addresses
        // the list holds four.
        QCOMPARE(ips->count(), 2 + int(LocalIpList().size()));
        // With no stored choice the PC's first address is selected ("127.0.0.1" without one).
        QCOMPARE(ips->currentText(), FirstLocalIp());
    }

    void storedSettingsAreShown()
    {
        // The port need not exist on the machine; the stored name must be shown as it stands.
        AppSettings::ComPort.write("/dev/ttyUSB3");
        AppSettings::Baud.write("9600");
        AppSettings::UdpAutostart.write(true);
        AppSettings::UdpRxPort.write("5000");
        // The setting holds the address text, not a position in the list, so the choice survives a
        // change in the order of addresses.
        AppSettings::UdpIpIdx.write("127.0.0.1");
        TForm1 w;
        QCOMPARE(child<QComboBox>(w, "ComboBox1")->currentText(), QStringLiteral("/dev/ttyUSB3"));
        QCOMPARE(child<QComboBox>(w, "ComboBox4")->currentText(), QStringLiteral("9600"));
        QVERIFY(child<QCheckBox>(w, "CheckBox1")->isChecked());
        QCOMPARE(child<QLineEdit>(w, "edUDPRxPort")->text(), QStringLiteral("5000"));
        QCOMPARE(child<QComboBox>(w, "cbxUDPIPs")->currentText(), QStringLiteral("127.0.0.1"));
    }

    // A site's own factory password is what a first start shows and "default pass" puts back.
    void udpDefaultPasswordIsASetting()
    {
        AppSettings::UdpDefaultPassword.write("site-pass");
        TForm1 w;
        auto *password = child<QLineEdit>(w, "edUdpPass");
        QCOMPARE(password->text(), QStringLiteral("site-pass"));
        // Puts a different text in first, so that the comparison after the click proves the button
        // replaced it.
        password->setText(QStringLiteral("typed"));
        child<QPushButton>(w, "Button35")->click();
        QCOMPARE(password->text(), QStringLiteral("site-pass"));
        QCOMPARE(child<QPushButton>(w, "BitBtn2")->toolTip(),
            QStringLiteral("UdpSend('x.x.x.255', 48899, 'site-pass')"));
    }

    void autostartClicksAreStored()
    {
        TForm1 w;
        child<QCheckBox>(w, "CheckBox2")->click();
        child<QCheckBox>(w, "CheckBox1")->click();
        // Both boxes start unchecked, so one click stores true. The values are read back while the
        // window is still open: storing must not wait for it to close.
        QCOMPARE(AppSettings::ComAutostart.read(), true);
        QCOMPARE(AppSettings::UdpAutostart.read(), true);
        w.toolsPage();
        child<QCheckBox>(w, "cbxAutoRestartAferUdpUpload")->click();
        QCOMPARE(AppSettings::AutoRestartAferUdpUpload.read(), true);
    }

    // The pacing box of " Options " is stored at once and taken by the next read or write.
    void classicPacingBox()
    {
        TForm1 w;
        w.toolsPage();
        auto *box = child<QCheckBox>(w, "cbxClassicPacing");
        QVERIFY(!box->isChecked());
        QCOMPARE(w.link().pacing(), SequencePacing::AnswerDriven);
        box->click();
        QCOMPARE(AppSettings::SequencePacing.read(), QStringLiteral("classic"));
        w.link().beginAfresh(); // a read or write starts
        QCOMPARE(w.link().pacing(), SequencePacing::Classic);
        box->click();
        QCOMPARE(AppSettings::SequencePacing.read(), QStringLiteral("answers"));
        // A second window reads the stored value afresh. After two clicks that is "answers", so
        // its box must be unchecked.
        TForm1 again;
        again.toolsPage();
        QVERIFY(!child<QCheckBox>(again, "cbxClassicPacing")->isChecked());
    }

    void garbageSettingsFileStillStarts()
    {
        // Writes to the very place the settings are read from, before the window exists. The
        // content starts with 2048 bytes of 0xff and goes on with a section header that is never
        // closed.
        QFile f(settingsLocation(AppSettings::keyPath()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2048, '\xff') + "\n[General\ncomport=\n\x00\x01=baud\n");
        // Closing flushes the buffered bytes to disk, so the window built next reads the damaged
        // file in full.
        f.close();
        TForm1 w;
        QCOMPARE(child<QComboBox>(w, "ComboBox4")->currentText(), QStringLiteral("115200"));
    }

    void tickerShowsExactlyOneLabel()
    {
        TForm1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QList<QLabel *> labels = { child<QLabel>(w, "lbTicker1"),
            child<QLabel>(w, "lbTicker2"), child<QLabel>(w, "lbTicker3") };
        // A new window stands at step 0, and each call moves on by one, wrapping after three: step
        // 3 gives label 0 again and step 7 gives label 1. Seven steps cover two full rounds and
        // the start of a third.
        for (int step = 1; step <= 7; ++step) {
            w.StepActivityTicker();
            QCOMPARE(w.tickerStep(), step % 3);
            int visible = 0;
            for (QLabel *l : labels)
                visible += l->isVisible() ? 1 : 0;
            QCOMPARE(visible, 1);
            QVERIFY(labels[step % 3]->isVisible());
            // The labels share one position, so the ticker changes in place instead of jumping.
            QCOMPARE(labels[step % 3]->pos(), labels[0]->pos());
        }
    }

    void ownerDrawnTabs()
    {
        TForm1 w;
        QCOMPARE(w.tabBar()->isOwnerDrawn(), false);
        w.toolsPage();
        // The box works the other way round from isOwnerDrawn(): it starts checked, and clearing
        // it turns the owner drawing on.
        child<QCheckBox>(w, "cbWinTabsStyle")->click();
        QCOMPARE(w.tabBar()->isOwnerDrawn(), true);
        // The caption "Tools / settings" is drawn on two lines, split at the slash, while a
        // caption without one stays as it is.
        QCOMPARE(w.tabBar()->drawnText(5), QStringLiteral("Tools\nsettings"));
        QCOMPARE(w.tabBar()->drawnText(2), QStringLiteral("STA"));
        QCOMPARE(w.tabBar()->tabRect(0).size(), QSize(PageTabBar::TabWidth, PageTabBar::TabHeight));
        // The choice is not stored.
        TForm1 second;
        QCOMPARE(second.tabBar()->isOwnerDrawn(), false);
    }

    void tabPagesAreBuiltWhenFirstShown()
    {
        TForm1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window opens on the "UDP" tab; the other pages cost nothing until they are opened.
        for (const char *name :
            { "Button26", "btnSCAN", "ListBox1", "edWebPass", "cbWinTabsStyle" })
            QVERIFY2(!w.findChild<QWidget *>(QString::fromLatin1(name)), name);

        auto *tabs = child<QTabWidget>(w, "PC");
        tabs->setCurrentIndex(TForm1::TabAp);
        QVERIFY(w.apPage()->isVisible());
        // The STA and Common pages come with it: the three share their controls and binding.
        QVERIFY(child<QLineEdit>(w, "edWebPass"));
        // The control is reached through the STA page yet lies inside the AP page, because the
        // shared controls sit on the page that was opened.
        QVERIFY(w.apPage()->isAncestorOf(w.staPage()->sharedControls().workMode));
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("Button26")));

        tabs->setCurrentIndex(TForm1::TabTerminal);
        QVERIFY(child<QPushButton>(w, "Button26")->isVisible());
        tabs->setCurrentIndex(TForm1::TabTools);
        QVERIFY(child<QCheckBox>(w, "cbWinTabsStyle")->isVisible());
    }

    // The UDP tab's GPIO and PWM page is built when its tab is first shown, with its controls
    // as usable as the link chosen before made them.
    void gpioPageIsBuiltWhenFirstShown_data()
    {
        QTest::addColumn<QString>("activeIp");
        QTest::newRow("no module chosen") << QString();
        QTest::newRow("a module chosen before") << QStringLiteral("10.0.0.7");
    }
    void gpioPageIsBuiltWhenFirstShown()
    {
        QFETCH(QString, activeIp);
        TForm1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("cbxGpio11")));
        // The address is set while the GPIO page does not exist yet, so the page has to take up
        // the current state when it is built and cannot rely on a change signal.
        child<QLineEdit>(w, "Edit3")->setText(activeIp);
        child<QTabWidget>(w, "pcUdp")->setCurrentIndex(1);
        QVERIFY(child<QCheckBox>(w, "cbxGpio11")->isVisible());
        const bool target = !activeIp.isEmpty();
        for (const char *name :
            { "cbxGpio11", "cbxGpio18", "btnGpioON", "btnGpioOFF", "Button43", "cbxGpioPWM" })
            QCOMPARE(child<QWidget>(w, name)->isEnabled(), target);
        // The PWM controls wait for the PWM switch in either case.
        QVERIFY(!child<QWidget>(w, "TrackBar1")->isEnabled());
        // Flips the state with the page already built: the row without a module gets an address
        // and the other loses its own, so both directions of the live update are covered.
        child<QLineEdit>(w, "Edit3")->setText(target ? QString() : QStringLiteral("10.0.0.8"));
        QCOMPARE(child<QWidget>(w, "btnGpioON")->isEnabled(), !target);
    }

    // The UDP tab's net port and password follow the STA net port and the module's WiFi
    // password, whether they change by typing or from the record.
    void udpMirrorsFollowEveryChange()
    {
        TForm1 w;
        QLineEdit *port = child<QLineEdit>(w, "edUdpTxPort");
        QLineEdit *password = child<QLineEdit>(w, "edUdpPass");
        // Called only to build the page, as the net port and WiFi password fields below do not
        // exist before it.
        w.staPage();
        QTest::keyClicks(child<QLineEdit>(w, "edSTANETport"), "81");
        // Compared with the record rather than with "81", so the check holds whatever the field
        // contained before the typing.
        QCOMPARE(port->text(), w.config().text(Field::edSTANETport));
        w.config().setText(Field::edSTANETport, "8899");
        QCOMPARE(port->text(), QStringLiteral("8899"));
        w.config().setText(Field::edWiFiPassword, "secret");
        QCOMPARE(password->text(), QStringLiteral("secret"));
        // The record's "secret" has reached this field with the cursor at its end, so Backspace
        // leaves "secre", and that edit must travel on to the UDP tab.
        QTest::keyClick(child<QLineEdit>(w, "edWiFiPassword"), Qt::Key_Backspace);
        QCOMPARE(password->text(), QStringLiteral("secre"));
    }

    void tabChangeIsAnnounced()
    {
        TForm1 w;
        QList<int> shown;
        connect(&w, &TForm1::tabShown, [&](int i) { shown << i; });
        child<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabAp);
        child<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabCommon);
        // The exact list also rules out a second announcement of the same change.
        QCOMPARE(shown, QList<int>({ TForm1::TabAp, TForm1::TabCommon }));
    }

    // A wide window widens the RS232 and UDP groups, their lists and buttons; the about panel
    // keeps to its content instead of growing into an empty box, and labels stay by their fields.
    void wideWindowWidensTheConnectionGroups()
    {
        TForm1 w;
        w.resize(800, 628);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *about = child<QWidget>(w, "pnlAbout");
        auto *rs232 = child<QWidget>(w, "grRS232");
        auto *udp = child<QWidget>(w, "grUdpServer");
        auto *port = child<QWidget>(w, "ComboBox1");
        auto *ips = child<QWidget>(w, "cbxUDPIPs");
        // At the smallest size every control of the band gets its room.
        auto *rxPort = child<QLineEdit>(w, "edUDPRxPort");
        QVERIFY(rxPort->width() >= rxPort->fontMetrics().horizontalAdvance("65535") + 8);
        QVERIFY(port->geometry().right() < child<QWidget>(w, "lbBaud")->x());
        const int aboutNarrow = about->width();
        const int rs232Narrow = rs232->width();
        const int udpNarrow = udp->width();
        const int portNarrow = port->width();
        const int ipsNarrow = ips->width();

        w.resize(1280, 800);
        // A window system may carry out a resize later, so the new width is awaited before the
        // layout is compared with the widths noted above.
        QTRY_COMPARE(w.width(), 1280);
        QCOMPARE(about->width(), aboutNarrow);
        QVERIFY(rs232->width() > rs232Narrow + 100);
        QVERIFY(udp->width() > udpNarrow + 100);
        QVERIFY(port->width() > portNarrow);
        QVERIFY(ips->width() > ipsNarrow);
        for (const char *label : { "lbPort", "lbBaud", "lbLocalIp", "lbRxPort" }) {
            auto *l = child<QLabel>(w, label);
            // Measures from the end of the drawn text, not from the label's right edge, since a
            // stretched label would hide the gap. Each label needs a buddy, and both must share a
            // parent for their x values to be comparable.
            const int gap
                = l->buddy()->x() - (l->x() + l->fontMetrics().horizontalAdvance(l->text()));
            QVERIFY2(gap < 16, label);
        }
    }

    // The lamps sit in the blank start of their captions without touching the text.
    void lampsSitClearOfTheirCaptions()
    {
        TForm1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const auto &[lamp, box] :
            { std::pair<QWidget *, QWidget *> { w.Panel6(), child<QWidget>(w, "grRS232") },
                { w.pnlUdpStat(), child<QWidget>(w, "grUdpServer") } }) {
            const QRect place = lamp->geometry();
            QVERIFY(box->rect().contains(place));
            // The lamp is hidden for the grab so that the picture holds only the caption beneath
            // it; its geometry was taken before and is in the box's coordinates.
            lamp->hide();
            const QImage caption = box->grab().toImage();
            lamp->show();
            // Where the caption's text begins, seen in the lamp's rows.
            const QColor blank = caption.pixelColor(place.left(), place.center().y());
            int text = caption.width();
            for (int y = place.top(); y <= place.bottom(); ++y) {
                // The bound shrinks with each find: once a row meets text at x = 40, later rows
                // search only left of 40, so the leftmost text pixel of all rows remains. If
                // nothing differs from the blank colour, text stays at the image width and the
                // check below fails.
                for (int x = place.left(); x < text; ++x) {
                    if (caption.pixelColor(x, y) != blank)
                        text = x;
                }
            }
            QVERIFY2(text < caption.width(), "no caption text found");
            // right() is the lamp's last column, so a difference of 4 passes and means three blank
            // columns between lamp and text.
            QVERIFY2(text - place.right() > 3, qPrintable(box->objectName()));
        }
    }

    void closeQueryChainDecides()
    {
        TForm1 w;
        w.show();
        bool allow = false;
        int asked = 0;
        // The callback holds both variables by reference, so changing allow below alters its
        // answer without adding a second callback.
        w.closeQueryChain().append([&] {
            ++asked;
            return allow;
        });
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        allow = true;
        QVERIFY(w.close());
        // Two attempts to close, two questions: the chain is asked once for each close(), whether
        // it refuses or agrees.
        QCOMPARE(asked, 2);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
