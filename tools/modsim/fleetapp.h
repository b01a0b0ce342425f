#pragma once

#include "modsimoptions.h"

#include <QObject>
#include <memory>

namespace zel {

class FleetHost;
class UnixSignals;

// zelwifi-modsim --fleet: many simulated modules on UDP in one process (FleetHost), ended by
// SIGINT/SIGTERM, its counters printed on SIGUSR1 and at the end:
//   "fleet received=<n> lost_in=<n> sent=<n> lost_out=<n> discoveries=<n> late=<modules>"
class FleetApp : public QObject
{
    Q_OBJECT

public:
    explicit FleetApp(ModsimOptions options, QObject *parent = nullptr);
    ~FleetApp() override;

    // Opens the fleet and prints "fleet <count> ready"; false with `error`.
    bool start(QString *error);

signals:
    void finished(int status);

private:
    void printCounters() const;

    ModsimOptions m_options;
    std::unique_ptr<FleetHost> m_host;
    std::unique_ptr<UnixSignals> m_signals;
};

} // namespace zel
