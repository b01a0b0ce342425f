/*
 * Builds throw-away networks from Linux network namespaces that open descriptors in this process
 * keep alive. Both set-up calls take the same path: tear down the former lab, make the namespaces,
 * join each module to the bridge, then poll until the bridge forwards. Configuration is done by
 * `ip` children that enter a namespace before they exec, while enter() moves the calling thread
 * itself. Both ways look up the host's descriptor, so a lab has to stay up while processes are
 * being started in it.
 */
#include "networklab.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace zel::test {

namespace {

constexpr int CommandTimeoutMs = 10000;
constexpr int ForwardingTimeoutMs = 10000;
// Namespaces belong to threads, so this is thread-self: /proc/self would give the main thread's
// namespace even when another thread asks.
const char *const ThreadNamespace = "/proc/thread-self/ns/net";

// Reads errno, so it has to run straight after the call that failed.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(
        QLatin1StringView(what), QString::fromLocal8Bit(std::strerror(errno)));
}

QString ipProgram()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("ip"));
    if (!found.isEmpty())
        return found;
    // The PATH of an ordinary user often leaves out the sbin folders, where some systems keep
    // `ip`.
    return QStandardPaths::findExecutable(
        QStringLiteral("ip"), { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin") });
}

// A new network namespace, held by the descriptor returned (-1 on failure); the calling thread
// stays where it was.
int newNamespace(QString *error)
{
    const int previous = ::open(ThreadNamespace, O_RDONLY | O_CLOEXEC);
    if (previous < 0) {
        *error = systemError("open the thread's namespace");
        return -1;
    }
    int made = -1;
    if (::unshare(CLONE_NEWNET) != 0) {
        *error = systemError("unshare(CLONE_NEWNET)");
    } else {
        // After unshare the same path names the new namespace. This descriptor is what keeps it
        // alive once the thread has left it.
        made = ::open(ThreadNamespace, O_RDONLY | O_CLOEXEC);
        if (made < 0)
            *error = systemError("open the new namespace");
        // Back where the thread was: a thread left in a lab namespace could not be trusted.
        if (::setns(previous, CLONE_NEWNET) != 0)
            qFatal("NetworkLab: cannot return to the thread's namespace: %s", std::strerror(errno));
    }
    ::close(previous);
    return made;
}

} // namespace

NetworkLab::NetworkLab() = default;

NetworkLab::~NetworkLab()
{
    tearDown();
}

bool NetworkLab::isSupported(QString *why)
{
    if (ipProgram().isEmpty()) {
        *why = QStringLiteral("the ip command (iproute2) is missing");
        return false;
    }
    // Tries the real operation instead of checking for privileges. Nothing else holds the probe,
    // so closing it deletes the namespace.
    const int probe = newNamespace(why);
    if (probe < 0)
        return false;
    ::close(probe);
    return true;
}

QString NetworkLab::address(int host)
{
    // The pc is .1 and modules start at .11, so module 99, the last one allowed, is .110 and stays
    // clear of the broadcast address .255.
    return QStringLiteral("198.51.100.%1").arg(host == Pc ? 1 : 11 + host);
}

bool NetworkLab::setUp(int modules, QString *error)
{
    tearDown();
    if (modules < 1 || modules > MaxModules) {
        *error = QStringLiteral("a lab has 1 to %1 modules").arg(MaxModules);
        return false;
    }
    bool ok = build(modules, address(Pc) + QStringLiteral("/24"), error);
    for (int i = 0; ok && i < modules; ++i)
        ok = linkModule(i, { address(i) + QStringLiteral("/24") }, address(Pc), error);
    if (ok && waitUntilForwarding(error))
        return true;
    // tearDown() leaves `error` alone, so the reason of the failed step still reaches the caller.
    tearDown();
    return false;
}

QString NetworkLab::fleetAddress(int module)
{
    return QStringLiteral("198.18.%1.%2").arg(1 + module / 250).arg(1 + module % 250);
}

bool NetworkLab::setUpFleet(int namespaces, int perNamespace, QString *error)
{
    tearDown();
    // The limit of 250 * 250 modules keeps the third number at 250 or less: module 62499 is
    // 198.18.250.250.
    if (namespaces < 1 || namespaces > MaxNamespaces || perNamespace < 1
        || namespaces * perNamespace > 250 * 250) {
        *error = QStringLiteral("a fleet has 1 to %1 namespaces of addresses").arg(MaxNamespaces);
        return false;
    }
    // Set only after tearDown(), which resets it to 0; fleetLayout() and fleetModuleCount() depend
    // on it.
    m_perNamespace = perNamespace;
    bool ok = build(namespaces, fleetPcAddress() + QStringLiteral("/16"), error);
    for (int i = 0; ok && i < namespaces; ++i) {
        QStringList addresses;
        for (int j = 0; j < perNamespace; ++j)
            addresses << fleetAddress(i * perNamespace + j) + QStringLiteral("/16");
        ok = linkModule(i, addresses, fleetPcAddress(), error);
    }
    if (ok && waitUntilForwarding(error))
        return true;
    tearDown();
    return false;
}

QString NetworkLab::fleetLayout() const
{
    QString layout;
    for (int i = 0; i < moduleCount(); ++i) {
        layout += namespacePath(i);
        for (int j = 0; j < m_perNamespace; ++j)
            layout += u' ' + fleetAddress(i * m_perNamespace + j);
        layout += u'\n';
    }
    return layout;
}

// The pc namespace with its bridge, and `namespaces` module namespaces not linked yet.
bool NetworkLab::build(int namespaces, const QString &pcAddress, QString *error)
{
    m_pc = newNamespace(error);
    for (int i = 0; m_pc >= 0 && i < namespaces; ++i) {
        const int module = newNamespace(error);
        if (module < 0)
            break;
        // Stored at once, so that tearDown() closes it even if a later namespace fails.
        m_modules.push_back(module);
    }
    // A count that falls short covers a failed pc namespace as well as a failed module; `error`
    // then already holds the reason and `ip` is not run. The forward delay of 0 spares the ports
    // the usual wait before they forward.
    return moduleCount() == namespaces
        && ip(Pc,
            { QStringLiteral("link set lo up"),
                QStringLiteral("link add br0 type bridge forward_delay 0"),
                QStringLiteral("addr add %1 brd + dev br0").arg(pcAddress),
                QStringLiteral("link set br0 up"), QStringLiteral("route add default dev br0") },
            error);
}

bool NetworkLab::linkModule(
    int index, const QStringList &addresses, const QString &gateway, QString *error)
{
    const QString pcEnd = QStringLiteral("pcm%1").arg(index);
    QStringList inside { QStringLiteral("link set lo up") };
    for (const QString &address : addresses)
        inside << QStringLiteral("addr add %1 brd + dev eth0").arg(address);
    // The link has to be up before the default route is added, because the gateway is reachable
    // only through the subnet route that comes with it.
    inside << QStringLiteral("link set eth0 up")
           << QStringLiteral("route add default via %1").arg(gateway);
    // The pc's batch goes first: it creates eth0 directly inside the module's namespace, and the
    // lines in `inside` need that interface.
    return ip(Pc,
               { QStringLiteral("link add %1 type veth peer name eth0 netns %2")
                       .arg(pcEnd, namespacePath(index)),
                   QStringLiteral("link set %1 master br0").arg(pcEnd),
                   QStringLiteral("link set %1 up").arg(pcEnd) },
               error)
        && ip(index, inside, error);
}

// Every pc end has its carrier and forwards: from then on a broadcast reaches every module.
bool NetworkLab::waitUntilForwarding(QString *error) const
{
    const QDeadlineTimer deadline(ForwardingTimeoutMs);
    QString links;
    while (!deadline.hasExpired()) {
        QProcess show;
        runInside(Pc, show);
        show.start(ipProgram(),
            { QStringLiteral("-d"), QStringLiteral("-o"), QStringLiteral("link"),
                QStringLiteral("show"), QStringLiteral("master"), QStringLiteral("br0") });
        show.waitForFinished(CommandTimeoutMs);
        links = QString::fromLocal8Bit(show.readAllStandardOutput());
        const QStringList lines = links.split(u'\n', Qt::SkipEmptyParts);
        // With -o each port takes one line and -d adds its bridge state, so a lab of 3 modules is
        // ready when there are exactly 3 lines and each shows both carrier and forwarding.
        const bool ready = lines.size() == moduleCount()
            && std::all_of(lines.begin(), lines.end(), [](const QString &line) {
                   return line.contains(QLatin1StringView("LOWER_UP"))
                       && line.contains(QLatin1StringView("state forwarding"));
               });
        if (ready)
            return true;
        QThread::msleep(20);
    }
    *error = QStringLiteral("the bridge does not forward: %1").arg(links);
    return false;
}

// Processes end before the descriptors close, since a process still running in a namespace would
// keep it alive. Resetting the members makes a repeated call harmless, such as the destructor's
// after an explicit one.
void NetworkLab::tearDown()
{
    for (const std::unique_ptr<QProcess> &process : m_processes) {
        process->terminate();
        if (!process->waitForFinished(CommandTimeoutMs))
            process->kill();
        // Collects the process after a kill; when it has already finished this returns at once.
        process->waitForFinished(CommandTimeoutMs);
    }
    m_processes.clear();
    for (int module : m_modules)
        ::close(module);
    m_modules.clear();
    if (m_pc >= 0)
        ::close(m_pc);
    m_pc = -1;
    m_perNamespace = 0;
}

int NetworkLab::descriptor(int host) const
{
    if (host == Pc)
        return m_pc;
    // An index out of range gives -1, which makes runInside() end the child and enter() return an
    // invalid Inside.
    return host >= 0 && host < moduleCount() ? m_modules[size_t(host)] : -1;
}

QString NetworkLab::namespacePath(int host) const
{
    // Names this process by its id because `ip` is the one that opens the path: /proc/self would
    // mean the child, where the close-on-exec descriptor is gone.
    return QStringLiteral("/proc/%1/fd/%2")
        .arg(QString::number(::getpid()), QString::number(descriptor(host)));
}

void NetworkLab::runInside(int host, QProcess &process) const
{
    const int target = descriptor(host);
    const pid_t parent = ::getpid();
    // The modifier runs in the child between fork and exec, so it makes plain system calls only
    // and uses values captured beforehand.
    process.setChildProcessModifier([target, parent] {
        // Never run in the test's own namespace: a child that cannot enter ends here.
        if (target < 0 || ::setns(target, CLONE_NEWNET) != 0)
            ::_exit(126);
        // The parent may die before the death signal is armed, and then no signal would come; a
        // changed parent id reveals that.
        if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent)
            ::_exit(126);
    });
}

// Returns without waiting for the program to be running. The pointer stays good until tearDown(),
// even as more processes are added, because the vector holds pointers and not the processes
// themselves.
QProcess *NetworkLab::start(int host, const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    runInside(host, *process);
    process->start(program, arguments);
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

bool NetworkLab::ip(int host, const QStringList &lines, QString *error) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    runInside(host, process);
    process.start(ipProgram(), { QStringLiteral("-batch"), QStringLiteral("-") });
    process.write((lines.join(u'\n') + u'\n').toLocal8Bit());
    // `ip` reads its batch until end of input, so without this it would wait until the timeout.
    process.closeWriteChannel();
    // A child that could not enter the namespace exits with 126 and so fails here too.
    if (process.waitForFinished(CommandTimeoutMs) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0)
        return true;
    *error = QStringLiteral("ip in %1 (%2): %3")
                 .arg(host == Pc ? QStringLiteral("pc") : QStringLiteral("module %1").arg(host),
                     lines.join(QStringLiteral("; ")),
                     QString::fromLocal8Bit(process.readAll()).trimmed());
    return false;
}

NetworkLab::Inside NetworkLab::enter(int host) const
{
    return Inside(descriptor(host));
}

// On failure m_previous stays -1: isValid() is false, the thread has not moved and the destructor
// does nothing.
NetworkLab::Inside::Inside(int target)
{
    if (target < 0)
        return;
    m_previous = ::open(ThreadNamespace, O_RDONLY | O_CLOEXEC);
    if (m_previous >= 0 && ::setns(target, CLONE_NEWNET) != 0) {
        ::close(m_previous);
        m_previous = -1;
    }
}

// The moved-from object gives up the descriptor, so only one of the two returns the thread and
// closes it.
NetworkLab::Inside::Inside(Inside &&other) noexcept
    : m_previous(std::exchange(other.m_previous, -1))
{ }

// Has to run on the thread that called enter(), as setns moves only its caller.
NetworkLab::Inside::~Inside()
{
    if (m_previous < 0)
        return;
    if (::setns(m_previous, CLONE_NEWNET) != 0)
        qFatal("NetworkLab: cannot return to the thread's namespace: %s", std::strerror(errno));
    ::close(m_previous);
}

} // namespace zel::test
