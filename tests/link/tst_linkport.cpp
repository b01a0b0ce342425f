/*
 * Starts Rs232Link on a real TVxComPort with paths that cannot be opened as serial ports and
 * checks the exact run of status texts. Each data row gives a path, the expected QSerialPort error
 * code and the reason text. The test waits for the port's worker to end before it compares the
 * collected texts, the lamp and the port state.
 */
#include "components/tvxcomport.h"
#include "config/modulesession.h"
#include "link/rs232link.h"
#include "memorysettings.h"
#include "testenvironment.h"

#include <QFile>
#include <QSerialPort>
#include <QTest>
#include <memory>

using namespace zel;

// The link on the real serial component, for ports that cannot be opened: the system's
// reason stays in the status bar after the close it brings.
class TstLinkPort : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void openFailureStaysInTheStatus_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const QString notATty = QStringLiteral("Inappropriate ioctl for device");
        QTest::newRow("missing device")
            << "/dev/ttyZEL-missing" << int(QSerialPort::DeviceNotFoundError)
            << "No such file or directory";
        QTest::newRow("/dev/null") << "/dev/null" << int(QSerialPort::UnsupportedOperationError)
                                   << notATty
                + ". /dev/null is not a serial port: pick the "
                  "adapter's device (for example /dev/ttyUSB0 or "
                  "one under /dev/serial/by-id).";
        // This path is relative, and %1 keeps a place for the full one, which is known only once
        // the isolated environment exists.
        QTest::newRow("regular file")
            << "regular-file" << int(QSerialPort::UnsupportedOperationError)
            << notATty
                + ". %1 is not a serial port: pick the adapter's device (for example "
                  "/dev/ttyUSB0 or one under /dev/serial/by-id).";
    }
    void openFailureStaysInTheStatus()
    {
        QFETCH(QString, path);
        QFETCH(int, code);
        QFETCH(QString, text);
        // Only "regular-file" comes here. The file has to exist, otherwise the open would fail as
        // a missing device and not as something that is no terminal.
        if (!path.startsWith(u'/')) {
            path = m_env->path() + u'/' + path;
            text = text.arg(path);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("not a serial port\n") > 0);
        }
        TVxComPort port;
        test::MemorySettings settings;
        ModuleSession session;
        Rs232Link link(port, session, Scheduler::instance(), settings);
        // The list starts with the text shown before the start, the "" of the expected list. Later
        // view changes add an entry only if the status text differs, so a change of another view
        // field adds no duplicate.
        QStringList shown { link.view().statusText };
        connect(&link, &Rs232Link::viewChanged, this, [&](const LinkView &view) {
            if (shown.last() != view.statusText)
                shown << view.statusText;
        });
        link.btnStartClick(path, QStringLiteral("115200"));
        QTRY_COMPARE_WITH_TIMEOUT(port.GetQueue(), -1, 5000); // the worker has ended

        // For the missing device this gives "1 - No such file or directory"; both expected
        // messages must end with it.
        const QString error = QString::number(code) + QLatin1String(" - ") + text;
        QCOMPARE(shown,
            QStringList({ "", "RS232 connection error: " + error,
                "RS232 connection closed - error " + error }));
        QCOMPARE(link.view().lamp, Lamp::Grey);
        QVERIFY(!port.Active());
    }
};

QTEST_GUILESS_MAIN(TstLinkPort)
#include "tst_linkport.moc"
