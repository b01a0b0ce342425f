// What the system tells about serial devices: their /dev/serial/by-id names, who holds one
// (a real port held by a QSerialPort of this process), and the watch for a device that went
// away (real folders, inotify).
#include "components/devicewatcher.h"
#include "components/portopenadvice.h"
#include "components/serialdevices.h"
#include "components/tvxcomport.h"
#include "ptypair.h"
#include "testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace zel;

namespace {

QString ownName()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                          : QString();
}

bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class TstSerialDevices : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void byIdNamesTheDevice()
    {
        test::PtyPair pty;
        QVERIFY(pty.isValid());
        QTemporaryDir byId;
        const QString link = byId.filePath(QStringLiteral("usb-FTDI_FT232R_A1B2-if00-port0"));
        QVERIFY(QFile::link(pty.path(), link));
        QCOMPARE(SerialDevices::byIdLink(pty.path(), byId.path()), link);
        QCOMPARE(SerialDevices::byIdLink(link, byId.path()), link);
        QCOMPARE(SerialDevices::byIdLinks(byId.path()).value(pty.path()), link);
        QCOMPARE(SerialDevices::byIdLink(QStringLiteral("/dev/null"), byId.path()), QString());
        QCOMPARE(
            SerialDevices::devicePath(QStringLiteral("ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(SerialDevices::canonical(link), pty.path());
    }

    // A port that another program holds is named with that program: here this very test,
    // holding the port with a QSerialPort (its lock file and its open descriptor).
    void holderIsNamed()
    {
        test::PtyPair pty;
        QVERIFY(pty.isValid());
        QSerialPort holder(pty.path());
        QVERIFY(holder.open(QIODevice::ReadWrite));
        const QList<SerialDevices::Holder> holders = SerialDevices::holders(pty.path());
        const SerialDevices::Holder self { qint64(::getpid()), ownName() };
        QVERIFY2(holders.contains(self), qPrintable(SerialDevices::holderText(holders)));
        QCOMPARE(holders.count(self), 1);

        // The whole way: the component's open fails, the advice names the holder.
        TVxComPort port;
        QList<std::pair<int, QString>> errors;
        bool opened = false;
        connect(&port, &TVxComPort::OnComError, [&](int code, const QString &desc) {
            errors.append({ code, desc });
        });
        connect(&port, &TVxComPort::OnConnected, [&] { opened = true; });
        port.setComPort(pty.path());
        port.setActive(true);
        port.setConnected(true);
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty() || opened, 5000);
        if (opened)
            QSKIP("this system lets a second program open a port that is held");
        const PortOpenAdvice advice
            = explainOpenFailure(pty.path(), errors.first().first, errors.first().second, {});
        QCOMPARE(advice.headline, QStringLiteral("Cannot open %1: it is in use.").arg(pty.path()));
        QVERIFY2(advice.advice.startsWith(
                     QLatin1String("Held by ") + SerialDevices::holderText({ self })),
            qPrintable(advice.advice));
    }

    void nobodyHoldsAFreePort()
    {
        QTemporaryDir dir;
        const QString device = dir.filePath(QStringLiteral("ttyFREE0"));
        QVERIFY(touch(device));
        QVERIFY(SerialDevices::holders(device).isEmpty());
        QVERIFY(SerialDevices::holders(QStringLiteral("/dev/ttyZEL-missing")).isEmpty());
    }

    // A device is back only when it was first seen gone; with a by-id name, only under that
    // name, by the node it has now, even when its folder went and came back with it.
    void watcherWaitsForTheSameDevice()
    {
        QTemporaryDir root;
        QDir dir(root.path());
        QVERIFY(dir.mkpath(QStringLiteral("dev")) && dir.mkpath(QStringLiteral("by-id")));
        const QString usb0 = dir.filePath(QStringLiteral("dev/ttyUSB0"));
        const QString usb1 = dir.filePath(QStringLiteral("dev/ttyUSB1"));
        const QString byId = dir.filePath(QStringLiteral("by-id/usb-FTDI_A1B2"));
        QVERIFY(touch(usb0));
        QVERIFY(QFile::link(usb0, byId));

        DeviceWatcher watcher;
        QSignalSpy vanished(&watcher, &DeviceWatcher::vanished);
        QSignalSpy returned(&watcher, &DeviceWatcher::returned);
        watcher.watch(usb0, byId);
        QVERIFY(watcher.watching() && !watcher.missing());
        QVERIFY(
            QFile::remove(byId) && QDir(dir.filePath(QStringLiteral("by-id"))).removeRecursively());
        QVERIFY(QFile::remove(usb0));
        QTRY_COMPARE(vanished.size(), 1);

        // Another adapter takes the old node: not the one that went.
        QVERIFY(touch(usb0));
        QTest::qWait(200);
        QCOMPARE(returned.size(), 0);

        QVERIFY(touch(usb1));
        QVERIFY(dir.mkpath(QStringLiteral("by-id")));
        QVERIFY(QFile::link(usb1, byId));
        QTRY_COMPARE(returned.size(), 1);
        QCOMPARE(returned.first().first().toString(), QFileInfo(usb1).canonicalFilePath());
        QVERIFY(!watcher.watching());
    }

    void watcherWithoutByIdUsesThePath()
    {
        QTemporaryDir dir;
        const QString device = dir.filePath(QStringLiteral("pts-9"));
        const QString link = dir.filePath(QStringLiteral("ttyZEL0"));
        DeviceWatcher watcher;
        QSignalSpy returned(&watcher, &DeviceWatcher::returned);
        watcher.watch(link, QString()); // gone already
        QVERIFY(watcher.missing());
        QVERIFY(touch(device));
        QVERIFY(QFile::link(device, link));
        QTRY_COMPARE(returned.size(), 1);
        QCOMPARE(returned.first().first().toString(), link);
        watcher.stop();
        QVERIFY(!watcher.watching());
    }
};

QTEST_GUILESS_MAIN(TstSerialDevices)
#include "tst_serialdevices.moc"
