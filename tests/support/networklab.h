#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QProcess;

namespace zel::test {

// Private networks for one test: a "pc" network namespace and one or more "module" namespaces.
// Each module is joined to the pc by a veth pair whose pc end sits on one bridge, so that a
// broadcast from the pc reaches every module:
//
//        pc: br0 198.51.100.1/24 --+-- pcm0 ==veth== eth0 198.51.100.11/24 (module 0)
//            default dev br0       +-- pcm1 ==veth== eth0 198.51.100.12/24 (module 1) ...
//                                   modules: default via 198.51.100.1
//
// The addresses are from a range kept for documentation, so they name no real host. Nothing is
// configured in the namespace the test runs in; it works nested, inside `unshare -n`.
//
// A fleet (setUpFleet) is a LAN of many modules served by one zelwifi-modsim --fleet: up to
// MaxNamespaces module namespaces on the bridge, each holding several module addresses of its
// own, from the range kept for benchmarks:
//
//        pc: br0 198.18.0.1/16 --+-- pcm0 ==veth== eth0 198.18.1.1/16 198.18.1.2/16 ... (ns 0)
//                                 +-- pcm1 ==veth== eth0 ... (ns 1)
//   module m: 198.18.(1 + m / 250).(1 + m % 250), in namespace m / perNamespace
//
// The namespaces are held only by descriptors of this process (no names under /run/netns, no
// holder processes): when the lab is torn down, or the test process dies, the kernel deletes
// them with all their links. Processes run inside them get SIGTERM when the test process dies.
//
// Needs the `ip` command and the right to make namespaces (root, or root of a user namespace).
class NetworkLab
{
public:
    // The host index of the pc; modules are 0 .. moduleCount() - 1.
    static constexpr int Pc = -1;
    static constexpr int MaxModules = 100;
    static constexpr int MaxNamespaces = 250;

    NetworkLab();
    ~NetworkLab();
    NetworkLab(const NetworkLab &) = delete;
    NetworkLab &operator=(const NetworkLab &) = delete;

    // Whether this process may make namespaces here; if not, why.
    static bool isSupported(QString *why);

    // Makes the namespaces and links and waits until the bridge forwards; false with the
    // reason in `error` (what was made is torn down again).
    bool setUp(int modules, QString *error);
    // A fleet of `namespaces` namespaces of `perNamespace` module addresses each (see above).
    bool setUpFleet(int namespaces, int perNamespace, QString *error);
    static QString fleetAddress(int module);
    static QString fleetPcAddress() { return QStringLiteral("198.18.0.1"); }
    int fleetModuleCount() const { return moduleCount() * m_perNamespace; }
    // The layout of the fleet for zelwifi-modsim --fleet (FleetHost), one namespace a line.
    QString fleetLayout() const;
    // Ends the processes started by the lab and lets the namespaces go. Runs on destruction.
    void tearDown();

    int moduleCount() const { return int(m_modules.size()); }
    static QString address(int host);
    static QString broadcastAddress() { return QStringLiteral("198.51.100.255"); }
    static int prefixLength() { return 24; }

    // Makes `process`, when started, run inside the namespace of `host`, and end with SIGTERM
    // when the test process dies. The caller keeps and ends the process.
    void runInside(int host, QProcess &process) const;
    // Starts a program inside `host`; the lab owns it and ends it on tear-down.
    QProcess *start(int host, const QString &program, const QStringList &arguments);
    // Runs `ip -batch -` inside `host` with these lines; false with its messages in `error`.
    bool ip(int host, const QStringList &lines, QString *error) const;

    // While an Inside lives, the calling thread is in the namespace of a host: the sockets it
    // makes then (a QUdpSocket makes its socket when bound) belong there for good, and
    // QNetworkInterface lists that namespace's interfaces. Not to be nested across threads.
    class Inside
    {
    public:
        ~Inside();
        Inside(Inside &&other) noexcept;
        Inside(const Inside &) = delete;
        Inside &operator=(const Inside &) = delete;
        bool isValid() const { return m_previous >= 0; }

    private:
        friend class NetworkLab;
        explicit Inside(int target);
        int m_previous = -1;
    };
    Inside enter(int host) const;

private:
    int descriptor(int host) const;
    QString namespacePath(int host) const;
    bool build(int namespaces, const QString &pcAddress, QString *error);
    bool linkModule(
        int index, const QStringList &addresses, const QString &gateway, QString *error);
    bool waitUntilForwarding(QString *error) const;

    int m_pc = -1;
    int m_perNamespace = 0;
    std::vector<int> m_modules;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

} // namespace zel::test
