/*
 * Runs one simulated module as a process. start() builds the simulator, loads its faults and
 * state, opens the terminal, the symlink and UDP, and then wires the terminal's bytes to the
 * simulator and its output back. Settings are layered by replacing the simulator's state in turn:
 * factory values, state file, command line. SIGINT, SIGTERM and the unplug fault lead to
 * shutdown() and then finished, while SIGUSR1 reads the faults file again.
 */
#include "modsimapp.h"

#include "common/unixsignals.h"
#include "modulesimulator.h"
#include "ptyhost.h"
#include "udphost.h"
#include "udpresponder.h"

#include <QFileInfo>
#include <csignal>
#include <cstdio>

namespace zel {

namespace {

void warn(const QString &text)
{
    std::fprintf(stderr, "zelwifi-modsim: %s\n", qPrintable(text));
}

} // namespace

ModsimApp::ModsimApp(ModsimOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{ }

// Cleans up after a start() that failed half-way; when shutdown() has already run, this call
// returns at once.
ModsimApp::~ModsimApp()
{
    shutdown();
}

bool ModsimApp::start(QString *error)
{
    SimFaults faults = m_options.faults;
    if (!loadFaults(&faults, error))
        return false;
    m_simulator = std::make_unique<ModuleSimulator>(
        ModuleState::factoryDefaults(), SimOptions { faults, m_options.loopback, {} });
    m_signals = std::make_unique<UnixSignals>();
    if (!loadState(error) || !openTranscript(error))
        return false;
    // Must follow loadState(), which replaces the whole state: a file with 57600 and --baud 9600
    // give 9600. The rate is then part of the state that --save-state writes.
    if (!m_options.baud.isEmpty()) {
        ModuleState state = m_simulator->state();
        state.uartBaud = m_options.baud;
        m_simulator->setState(state);
    }
    // Installed before the symlink exists, because the default action of SIGINT or SIGTERM would
    // end the process and leave the link behind.
    if (!m_signals->install({ SIGINT, SIGTERM, SIGUSR1 })) {
        *error = QStringLiteral("cannot install the signal handlers");
        return false;
    }
    m_pty = std::make_unique<PtyHost>();
    if (!m_pty->open(error) || !createLink(error) || !openUdp(error))
        return false;

    m_simulator->setStrictBaud(m_options.strictBaud);
    connect(m_pty.get(), &PtyHost::received, m_simulator.get(), [this](const QByteArray &bytes) {
        // The host may have changed its port's settings since the last bytes.
        m_simulator->setHostLine(m_pty->lineSettings());
        m_simulator->receive(bytes);
    });
    connect(m_simulator.get(), &ModuleSimulator::output, m_pty.get(), &PtyHost::write);
    connect(m_simulator.get(), &ModuleSimulator::unplugged, this, &ModsimApp::onUnplugged);
    connect(m_signals.get(), &UnixSignals::received, this, [this](int number) {
        if (number == SIGUSR1) {
            reloadFaults();
            return;
        }
        shutdown();
        emit finished(ModsimOptions::ExitOk);
    });

    std::printf("%s\n", qPrintable(m_pty->slavePath()));
    // The ports are asked of the host, since a port option of 0 means a free one.
    if (m_udp) {
        std::printf("udp %s %u %u\n", qPrintable(m_options.udpAddress),
            unsigned(m_udp->commandPort()), unsigned(m_udp->dataPort()));
    }
    // Standard output is block-buffered on a pipe, so a program waiting there for the path would
    // not see it without this.
    std::fflush(stdout);
    m_started = true;
    return true;
}

void ModsimApp::shutdown()
{
    if (m_shutDown || !m_simulator)
        return;
    m_shutDown = true;
    QString error;
    // A start that failed (a state file that did not load, say) must not overwrite the file.
    if (m_started && m_options.saveState
        && !m_simulator->state().saveFile(m_options.statePath, &error))
        warn(QStringLiteral("cannot save the state: %1").arg(error));
    // The link goes only while it still points at this terminal: if a later run has pointed it
    // from /dev/pts/7 to /dev/pts/9, it belongs to that run and stays.
    if (m_linkCreated && m_pty
        && QFileInfo(m_options.linkPath).symLinkTarget() == m_pty->slavePath())
        QFile::remove(m_options.linkPath);
    if (m_udp)
        m_udp->close();
    if (m_pty)
        m_pty->close();
    m_transcriptFile.close();
}

bool ModsimApp::loadState(QString *error)
{
    if (m_options.statePath.isEmpty())
        return true;
    // A state file that does not exist yet is created on exit when asked to save.
    if (m_options.saveState && !QFileInfo::exists(m_options.statePath))
        return true;
    QString problem;
    const std::optional<ModuleState> state = ModuleState::loadFile(m_options.statePath, &problem);
    if (!state) {
        *error = QStringLiteral("state file %1: %2").arg(m_options.statePath, problem);
        return false;
    }
    m_simulator->setState(*state);
    return true;
}

// Starts from the command-line faults rather than those in force, so a key taken out of the file
// falls back to its flag at the next reload. On failure the caller's faults are untouched.
bool ModsimApp::loadFaults(SimFaults *faults, QString *error) const
{
    if (m_options.faultsPath.isEmpty())
        return true;
    QString problem;
    const std::optional<SimFaults> loaded
        = SimFaults::loadFile(m_options.faultsPath, m_options.faults, &problem);
    if (!loaded) {
        *error = QStringLiteral("faults file %1: %2").arg(m_options.faultsPath, problem);
        return false;
    }
    *faults = *loaded;
    return true;
}

bool ModsimApp::openTranscript(QString *error)
{
    if (m_options.transcriptPath.isEmpty())
        return true;
    m_transcriptFile.setFileName(m_options.transcriptPath);
    if (!m_transcriptFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("transcript %1: %2")
                     .arg(m_options.transcriptPath, m_transcriptFile.errorString());
        return false;
    }
    Transcript &transcript = m_simulator->transcript();
    transcript.setKeepEntries(false);
    transcript.setSink([this](const QByteArray &line) {
        m_transcriptFile.write(line);
        // Flushed line by line, so the file can be followed live and loses little if the process
        // is killed.
        m_transcriptFile.flush();
    });
    return true;
}

bool ModsimApp::createLink(QString *error)
{
    if (m_options.linkPath.isEmpty())
        return true;
    // The symlink test comes first because exists() follows links: one left pointing at a vanished
    // terminal counts as not existing, yet would still make QFile::link() fail.
    const QFileInfo existing(m_options.linkPath);
    if (existing.isSymLink()) {
        // A link left behind by an earlier run that did not end cleanly.
        QFile::remove(m_options.linkPath);
    } else if (existing.exists()) {
        *error = QStringLiteral("%1 exists and is not a symlink").arg(m_options.linkPath);
        return false;
    }
    if (!QFile::link(m_pty->slavePath(), m_options.linkPath)) {
        *error = QStringLiteral("cannot create the symlink %1").arg(m_options.linkPath);
        return false;
    }
    m_linkCreated = true;
    return true;
}

bool ModsimApp::openUdp(QString *error)
{
    if (!m_options.udp)
        return true;
    // Written into the state before the host opens, over any port from the state file.
    if (m_options.netPort) {
        ModuleState state = m_simulator->state();
        state.netPort = QString::number(*m_options.netPort);
        m_simulator->setState(state);
    }
    m_udpResponder = std::make_unique<UdpResponder>(*m_simulator);
    UdpHost::Options options;
    options.address = QHostAddress(m_options.udpAddress);
    options.commandPort = m_options.udpPort;
    if (!m_options.addressAfterRestart.isEmpty())
        options.addressAfterRestart = QHostAddress(m_options.addressAfterRestart);
    m_udp = std::make_unique<UdpHost>(*m_simulator, *m_udpResponder, options);
    connect(m_udp.get(), &UdpHost::warning, this, [](const QString &text) { warn(text); });
    return m_udp->open(error);
}

void ModsimApp::reloadFaults()
{
    SimFaults faults = m_options.faults;
    QString error;
    if (!loadFaults(&faults, &error)) {
        warn(error + QStringLiteral(" (faults unchanged)"));
        return;
    }
    m_simulator->setFaults(faults);
}

void ModsimApp::onUnplugged()
{
    // Not from inside the terminal's read notification: shutting down destroys its notifier.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // An unplugged module still has its state saved when --save-state is given.
            shutdown();
            emit finished(ModsimOptions::ExitUnplugged);
        },
        Qt::QueuedConnection);
}

} // namespace zel
