/*
 * Checks that a window's position and size survive from one showing to the next through the form
 * storage attached to it. Most tests seed the store through the registry functions, build a window
 * with its storage, show, move or close it, then compare either the window's geometry or the
 * stored values. Showing is what restores; an accepted close or the window's destruction is what
 * saves. Values must therefore be stored before the show, and a check that nothing was saved must
 * run while the window still lives or after a case where saving is barred.
 */
#include "app/tvxformstorage.h"
#include "common/closequerychain.h"
#include "common/settingsstore.h"
#include "testenvironment.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWidget>
#include <memory>

using namespace zel;

namespace {

// Rows that store no size expect this one back, so it doubles as the default width and height.
const QSize DesignSize(400, 300);

// A window whose close query is a chain, like the program's windows.
class ChainWindow : public QWidget
{
public:
    explicit ChainWindow(const QString &name)
    {
        setObjectName(name);
        resize(DesignSize);
        // The flag is read when the chain runs, not when it is built, so a test can change the
        // answer just before closing.
        chain.append([this] { return allowClose; });
    }

    CloseQueryChain chain;
    bool allowClose = true;

protected:
    // A refused event makes QWidget::close() return false and leaves the window open, which
    // closeSavesOnlyWhenAllowed relies on.
    void closeEvent(QCloseEvent *event) override { event->setAccepted(chain.run()); }
};

// Expectations are computed from the real screen, so they hold on whatever platform runs the
// tests. Needs the application object to exist.
QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A 400x300 window in an 800x600 area at the origin gives (200, 150). A size wider than the area
// gives a left edge before it: 900 in 800 gives -50.
QPoint centred(const QSize &size)
{
    const QRect area = screenArea();
    return { area.left() + (area.width() - size.width()) / 2,
        area.top() + (area.height() - size.height()) / 2 };
}

// Must agree with what buildRegKey() yields for the running executable, so the test binary has to
// be called tst_formstorage.
QString keyOf(const QString &window)
{
    return QStringLiteral("\\Software\\tst_formstorage\\") + window;
}

// Used as a mask: a file passes when none of these bits remain. Execute bits are not looked at.
constexpr QFileDevice::Permissions OthersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther;

QString stored(const QString &name, const QString &window = QStringLiteral("Form1"))
{
    return RegReadString(name, QStringLiteral("<none>"), keyOf(window));
}

using Values = QMap<QString, QString>;

} // namespace

class TstFormStorage : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

    struct Subject
    {
        // Held by pointer so that its address stays the same when the Subject is returned or
        // moved; the storage and the chain's lambda both refer to it.
        std::unique_ptr<ChainWindow> window;
        // Not deleted here and tied to the window, so it must not be used after window.reset().
        TVxFormStorage *storage = nullptr;
    };

    static Subject makeWindow(const QString &name = QStringLiteral("Form1"))
    {
        Subject s { std::make_unique<ChainWindow>(name), nullptr };
        s.storage = new TVxFormStorage(s.window.get());
        // The window's constructor has already appended its own answer to the chain by the time
        // the storage hooks in.
        s.storage->hookCloseQuery(s.window->chain);
        return s;
    }

    static void store(const Values &values, const QString &window = QStringLiteral("Form1"))
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            QVERIFY(RegWriteString(it.key(), it.value(), keyOf(window)));
    }

private slots:
    // Qt Test calls this before each data row too, so values saved by one row cannot reach the
    // next.
    void init() { m_env.clearSettings(); }

    void showingRestores_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QRect>("expected");
        const QRect area = screenArea();
        const QSize wide(900, DesignSize.height());

        QTest::newRow("first start: design size, centred")
            << Values {} << QRect(centred(DesignSize), DesignSize);
        // The centring must use the restored width of 900, not the design width, while the height
        // falls back to 300.
        QTest::newRow("width only: centred with that width")
            << Values { { "Width", "900" } } << QRect(centred(wide), wide);
        QTest::newRow("all four") << Values { { "Width", "350" }, { "Height", "250" },
            { "Top", "40" }, { "Left", "30" } }
                                  << QRect(30, 40, 350, 250);
        // Each value falls back by itself: "12a" is not taken as 12, yet the valid Left of 30
        // still counts.
        QTest::newRow("not a number reads as the default")
            << Values { { "Width", "12a" }, { "Height", "" }, { "Top", "x" }, { "Left", "30" } }
            << QRect(QPoint(30, centred(DesignSize).y()), DesignSize);
        // QRect::right() is left + width - 1, hence the + 1: an area 800 wide from 0 has right()
        // 799, and the window lands at 800 - 400 = 400, flush with the edge.
        QTest::newRow("monitor gone: pulled back onto the screen")
            << Values { { "Top", "100" }, { "Left", "3000" } }
            << QRect(QPoint(area.right() + 1 - DesignSize.width(), 100), DesignSize);
        QTest::newRow("title bar above the screen") << Values { { "Top", "-500" },
            { "Left", "20" } } << QRect(QPoint(20, area.top()), DesignSize);
        // From right() - 100 on, 101 pixels of the window remain visible, enough for it to be left
        // alone.
        QTest::newRow("partly off the edge but reachable stays")
            << Values { { "Top", "10" }, { "Left", QString::number(area.right() - 100) } }
            << QRect(QPoint(area.right() - 100, 10), DesignSize);
    }

    void showingRestores()
    {
        QFETCH(Values, values);
        QFETCH(QRect, expected);
        store(values);
        Subject s = makeWindow();
        QVERIFY(!s.storage->Initialized());
        s.window->show();
        QVERIFY(s.storage->Initialized());
        // pos() is the counterpart of move() and includes any frame; geometry() would leave the
        // frame out.
        QCOMPARE(QRect(s.window->pos(), s.window->size()), expected);
    }

    // Restoring is not a one-time step: the second show reads the store again and discards the
    // move to (200, 210).
    void everyShowingRestores()
    {
        store({ { "Top", "50" }, { "Left", "60" } });
        Subject s = makeWindow();
        s.window->show();
        s.window->move(200, 210);
        s.window->hide(); // hidden, not closed: nothing saved
        s.window->show();
        QCOMPARE(s.window->pos(), QPoint(60, 50));
    }

    void closeSavesOnlyWhenAllowed_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("refused") << false;
        QTest::newRow("allowed") << true;
    }

    void closeSavesOnlyWhenAllowed()
    {
        QFETCH(bool, allowed);
        Subject s = makeWindow();
        s.window->show();
        s.window->move(70, 80);
        s.window->resize(320, 240);
        s.window->allowClose = allowed;
        QCOMPARE(s.window->close(), allowed);
        if (!allowed) {
            // Checked before the window is destroyed, since destruction saves as well.
            QCOMPARE(stored("Left"), QStringLiteral("<none>"));
            return;
        }
        QCOMPARE(stored("Left"), QStringLiteral("70"));
        QCOMPARE(stored("Top"), QStringLiteral("80"));
        QCOMPARE(stored("Width"), QStringLiteral("320"));
        QCOMPARE(stored("Height"), QStringLiteral("240"));
    }

    void destructionSaves()
    {
        Subject s = makeWindow();
        s.window->show();
        s.window->move(90, 95);
        // No close() comes first, so the close query is never asked and the saving has to come
        // from the teardown itself.
        s.window.reset();
        QCOMPARE(stored("Left"), QStringLiteral("90"));
        QCOMPARE(stored("Top"), QStringLiteral("95"));
        QCOMPARE(stored("Width"), QString::number(DesignSize.width()));
        // The positions file is the user's own, as the settings file is.
        QCOMPARE(QFile::permissions(settingsLocation(keyOf(QStringLiteral("Form1")))) & OthersMay,
            QFileDevice::Permissions());
    }

    void neverShownWindowSavesNothing()
    {
        // A second copy of the program ends without showing its window; its design position
        // must not overwrite what the first copy's user left.
        store({ { "Left", "33" } });
        Subject s = makeWindow();
        s.window->move(0, 0);
        // Both occasions that save for a shown window, closing and destruction, are gone through
        // here. Left keeping 33 shows nothing was overwritten, and the missing Top that nothing
        // was added.
        s.window->close();
        s.window.reset();
        QCOMPARE(stored("Left"), QStringLiteral("33"));
        QCOMPARE(stored("Top"), QStringLiteral("<none>"));
    }

    void inactiveNeitherRestoresNorSaves()
    {
        store({ { "Left", "33" }, { "Top", "44" } });
        Subject s = makeWindow();
        // Has to come before show(), which would otherwise move the window to (33, 44).
        s.storage->setActive(false);
        s.window->move(5, 6);
        s.window->show();
        QCOMPARE(s.window->pos(), QPoint(5, 6));
        s.window->move(7, 8);
        QVERIFY(s.window->close());
        s.window.reset();
        QCOMPARE(stored("Left"), QStringLiteral("33"));
    }

    void keyFollowsExecutableAndWindowName_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("key");
        // An empty executable name stands for the running one.
        QTest::newRow("running executable")
            << QString() << "Form1" << QString() << "\\Software\\tst_formstorage\\Form1";
        QTest::newRow("windows executable name")
            << "ZELWiFi.exe"
            << "Form1" << QString() << "\\Software\\ZELWiFi\\Form1";
        QTest::newRow("other window") << "zel"
                                      << "frmService" << QString() << "\\Software\\zel\\frmService";
        QTest::newRow("custom name") << "zel"
                                     << "Form1"
                                     << "alt"
                                     << "\\Software\\zel\\Form1_alt";
        // ChainWindow has no Q_OBJECT, so its meta-object reports QWidget as the class name.
        QTest::newRow("unnamed window: its class") << "zel"
                                                   << "" << QString() << "\\Software\\zel\\QWidget";
    }

    void keyFollowsExecutableAndWindowName()
    {
        QFETCH(QString, exe);
        QFETCH(QString, window);
        QFETCH(QString, custom);
        QFETCH(QString, key);
        Subject s = makeWindow(window);
        // The suffix is cut here, before the call: "ZELWiFi.exe" is passed as "ZELWiFi".
        s.storage->setExeBaseName(exe.endsWith(".exe") ? exe.chopped(4) : exe);
        if (!custom.isEmpty())
            s.storage->setIniFileName(custom);
        // Setting a file name switches the type to asCustom by itself, so the setter is skipped
        // for rows without one.
        QCOMPARE(s.storage->TypeIniName(),
            custom.isEmpty() ? TApplicationIniName::asAppIniName : TApplicationIniName::asCustom);
        QCOMPARE(s.storage->buildRegKey(), key);
    }

    void otherExecutableOrWindowStartsFresh_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("window");
        QTest::newRow("renamed executable") << "zelwifi-renamed"
                                            << "Form1";
        QTest::newRow("other window") << QString() << "Form2";
    }

    void otherExecutableOrWindowStartsFresh()
    {
        QFETCH(QString, exe);
        QFETCH(QString, window);
        // Stored under Form1 of the running executable. The subject looks under another key, so
        // any of these numbers showing up would mean that the keys are mixed.
        store({ { "Width", "500" }, { "Left", "12" }, { "Top", "13" } });
        Subject s = makeWindow(window);
        s.storage->setExeBaseName(exe);
        s.window->show();
        QCOMPARE(QRect(s.window->pos(), s.window->size()), QRect(centred(DesignSize), DesignSize));
    }

    void iniVariant()
    {
        Subject s = makeWindow();
        QVERIFY(s.storage->UseRegistry()); // nobody is an administrator here
        QCOMPARE(s.storage->IniFileName(),
            QCoreApplication::applicationDirPath() + QStringLiteral("/tst_formstorage.ini"));
        const QString file = m_env.path() + QStringLiteral("/positions.ini");
        s.storage->setUseRegistry(false);
        s.storage->setIniFileName(file);
        QCOMPARE(s.storage->TypeIniName(), TApplicationIniName::asCustom);
        s.window->show();
        s.window->move(21, 22);
        s.window->resize(330, 220);
        QVERIFY(s.window->close());

        // Opened only after the close has written the file. The window's name serves as the group,
        // and the registry side must stay empty.
        const QSettings ini(file, QSettings::IniFormat);
        QCOMPARE(ini.value("Form1/Left").toInt(), 21);
        QCOMPARE(QFile::permissions(file) & OthersMay, QFileDevice::Permissions());
        QCOMPARE(ini.value("Form1/Height").toInt(), 220);
        QCOMPARE(stored("Left"), QStringLiteral("<none>"));

        // Moved while closed, so the next show has to bring back the saved geometry over this one.
        s.window->move(0, 0);
        s.window->resize(100, 100);
        s.window->show();
        QCOMPARE(QRect(s.window->pos(), s.window->size()), QRect(21, 22, 330, 220));

        // Going back to the application's name drops the custom file name.
        s.storage->setTypeIniName(TApplicationIniName::asAppIniName);
        QVERIFY(s.storage->IniFileName().endsWith(QStringLiteral("/tst_formstorage.ini")));
    }

    void reachablePosition_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QPoint>("expected");
        // Two monitors side by side; the fallback is the first.
        QTest::newRow("inside") << QRect(100, 100, 400, 300) << QPoint(100, 100);
        QTest::newRow("on the second monitor") << QRect(1200, 50, 400, 300) << QPoint(1200, 50);
        QTest::newRow("across both") << QRect(700, 50, 400, 300) << QPoint(700, 50);
        // 100 of its 400 pixels are still on screen, so it stays; the next row leaves only 20 and
        // is pulled to 0.
        QTest::newRow("hanging off the left, grabbable")
            << QRect(-300, 100, 400, 300) << QPoint(-300, 100);
        QTest::newRow("only a sliver on screen") << QRect(-380, 100, 400, 300) << QPoint(0, 100);
        // Pulled to the first monitor's right edge, 800 - 400 = 400, with the valid top of 200
        // kept.
        QTest::newRow("third monitor gone") << QRect(3000, 200, 400, 300) << QPoint(400, 200);
        QTest::newRow("title bar above") << QRect(100, -40, 400, 300) << QPoint(100, 0);
        // The bottom edge is aligned: 600 - 300 = 300.
        QTest::newRow("below the bottom") << QRect(100, 5000, 400, 300) << QPoint(100, 300);
        // Aligning right and bottom would give (-200, -100); the top left corner wins, so the
        // title bar can be reached.
        QTest::newRow("bigger than the screen, far away")
            << QRect(9000, 9000, 1000, 700) << QPoint(0, 0);
    }

    void reachablePosition()
    {
        QFETCH(QRect, window);
        QFETCH(QPoint, expected);
        // Fixed screens make the result independent of the machine. They span x from 0 to 799 and
        // from 800 to 1823.
        const QList<QRect> screens { QRect(0, 0, 800, 600), QRect(800, 0, 1024, 768) };
        QCOMPARE(TVxFormStorage::reachablePosition(window, screens, screens.front()), expected);
    }
};

// Creates the application object before the test object, as the widgets and the screen queries
// need.
QTEST_MAIN(TstFormStorage)
#include "tst_formstorage.moc"
