/*
 * Points the environment variables for settings, data and temporary files into a fresh directory,
 * and swaps the program's scheduler for a manual one. Both last as long as their objects, though
 * the variables themselves are not restored.
 */
#include "testenvironment.h"

#include "common/appsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace zel::test {

IsolatedEnvironment::IsolatedEnvironment()
{
    Q_ASSERT(m_root.isValid());
    QDir root(m_root.path());
    root.mkpath(QStringLiteral("config"));
    root.mkpath(QStringLiteral("runtime"));
    root.mkpath(QStringLiteral("tmp"));
    root.mkpath(QStringLiteral("data"));
    // The XDG rules want the runtime folder open to its owner alone, and Qt checks this.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath(QStringLiteral("runtime"))));
    qputenv("TMPDIR", QFile::encodeName(root.filePath(QStringLiteral("tmp"))));
    // Terminal log files and the backups taken before writes go under the data folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
    // Comes after the variables are set, so that the write lands in the test's own store.
    keepTimeOffTheNetwork();
}

void IsolatedEnvironment::keepTimeOffTheNetwork()
{
    AppSettings::NetworkTimeSync.write(false);
    // The classic twin of a test (tests/e2e) runs it with the classic pacing stored.
    const QByteArray pacing = qgetenv("ZEL_TEST_SEQUENCE_PACING");
    if (!pacing.isEmpty())
        AppSettings::SequencePacing.write(QString::fromLatin1(pacing));
}

IsolatedEnvironment::~IsolatedEnvironment() = default;

QString IsolatedEnvironment::dataDir() const
{
    return QDir(m_root.path()).filePath(QStringLiteral("data"));
}

QString IsolatedEnvironment::configDir() const
{
    return QDir(m_root.path()).filePath(QStringLiteral("config"));
}

void IsolatedEnvironment::clearSettings() const
{
    QDir dir(configDir());
    for (const QString &file : dir.entryList(QDir::Files))
        dir.remove(file);
    // The files just removed held these settings too, so they are written again.
    keepTimeOffTheNetwork();
}

VirtualTime::VirtualTime()
{
    Scheduler::setInstance(&m_scheduler);
}

VirtualTime::~VirtualTime()
{
    // Null takes the manual scheduler out before the member it points to is destroyed.
    Scheduler::setInstance(nullptr);
}

QString binaryPath(const QString &name)
{
    // ZEL_BIN_DIR wins when set; otherwise programs are expected beside the test's own executable.
    const QByteArray dir = qgetenv("ZEL_BIN_DIR");
    const QString base
        = dir.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(dir);
    return QDir(base).filePath(name);
}

} // namespace zel::test
