/*
 * Runs a fleet of simulated modules from a layout file until a signal ends it. start reads the
 * layout, opens the FleetHost and installs the signal handlers, in that order, and then reports
 * readiness on stdout. After that the signals drive it: they print the host's counters and, except
 * for SIGUSR1, emit finished.
 */
#include "fleetapp.h"

#include "common/unixsignals.h"
#include "fleethost.h"

#include <QFile>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace zel {

namespace {

// Two sockets a module: a thousand modules need more descriptors than a shell's usual soft limit.
void raiseDescriptorLimit()
{
    // A thousand modules take 2000 sockets plus one per namespace, while the usual soft limit is
    // 1024. A process may raise its soft limit up to the hard one without privileges.
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

FleetApp::FleetApp(ModsimOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{ }

// Defined here because the header only declares FleetHost and UnixSignals, and unique_ptr needs
// the full types to delete them.
FleetApp::~FleetApp() = default;

bool FleetApp::start(QString *error)
{
    QFile layout(m_options.fleetPath);
    if (!layout.open(QIODevice::ReadOnly)) {
        *error
            = QStringLiteral("fleet layout %1: %2").arg(m_options.fleetPath, layout.errorString());
        return false;
    }
    FleetHost::Options options;
    if (!FleetHost::parseLayout(QString::fromLocal8Bit(layout.readAll()), &options.groups, error))
        return false;
    options.faults = m_options.fleetFaults;
    options.namePattern = m_options.fleetNames;
    // Has to come before the host opens its sockets.
    raiseDescriptorLimit();
    m_host = std::make_unique<FleetHost>(options);
    if (!m_host->open(error))
        return false;
    m_signals = std::make_unique<UnixSignals>();
    if (!m_signals->install({ SIGINT, SIGTERM, SIGUSR1 })) {
        *error = QStringLiteral("cannot install the signal handlers");
        return false;
    }
    connect(m_signals.get(), &UnixSignals::received, this, [this](int number) {
        printCounters();
        if (number != SIGUSR1)
            emit finished(ModsimOptions::ExitOk);
    });
    std::printf("fleet %d ready\n", m_host->moduleCount());
    // Into a pipe stdout is buffered in blocks, so without the flush a waiting parent process
    // would not see the line.
    std::fflush(stdout);
    return true;
}

void FleetApp::printCounters() const
{
    const FleetRouter &router = m_host->router();
    const FleetRouter::Counters &c = router.counters();
    // Counts modules with a delay of their own, not late datagrams.
    int late = 0;
    for (int i = 0; i < router.moduleCount(); ++i)
        late += router.lateness(i) > Millis(0);
    std::printf(
        "fleet received=%lld lost_in=%lld sent=%lld lost_out=%lld discoveries=%lld late=%d\n",
        qlonglong(c.received), qlonglong(c.lostIn), qlonglong(c.sent), qlonglong(c.lostOut),
        qlonglong(m_host->discoveriesAnswered()), late);
    std::fflush(stdout);
}

} // namespace zel
