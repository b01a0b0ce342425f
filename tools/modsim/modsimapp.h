#pragma once

#include "modsimoptions.h"
#include "ptyhost.h"

#include <QFile>
#include <QObject>
#include <memory>

namespace zel {

class ModuleSimulator;
class PtyHost;
class UdpHost;
class UdpResponder;
class UnixSignals;

// The zelwifi-modsim process: a ModuleSimulator on a pseudo-terminal and, when asked, on UDP,
// with its state file, faults file, transcript file and symlink, ended by SIGINT/SIGTERM or by
// the unplug fault.
class ModsimApp : public QObject
{
    Q_OBJECT

public:
    explicit ModsimApp(ModsimOptions options, QObject *parent = nullptr);
    ~ModsimApp() override;

    // Sets everything up and prints the slave path (and the UDP line); false with `error` when
    // something fails.
    bool start(QString *error);
    // Saves the state if asked to, removes the symlink, closes the terminal. Runs once.
    void shutdown();

signals:
    // The process should end with this status.
    void finished(int status);

private:
    bool loadState(QString *error);
    bool loadFaults(SimFaults *faults, QString *error) const;
    bool openTranscript(QString *error);
    bool createLink(QString *error);
    bool openUdp(QString *error);
    void reloadFaults();
    void onUnplugged();

    ModsimOptions m_options;
    std::unique_ptr<ModuleSimulator> m_simulator;
    std::unique_ptr<PtyHost> m_pty;
    std::unique_ptr<UdpResponder> m_udpResponder;
    std::unique_ptr<UdpHost> m_udp;
    std::unique_ptr<UnixSignals> m_signals;
    QFile m_transcriptFile;
    bool m_linkCreated = false;
    bool m_started = false;
    bool m_shutDown = false;
};

} // namespace zel
