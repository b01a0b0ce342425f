/*
 * Parses the command line and then runs one of three things: a dump of the factory state as JSON,
 * a fleet of modules, or a single simulated module. The fleet or the simulator is set up by its
 * start() before the event loop runs, and its finished signal supplies the exit status.
 */
#include "fleetapp.h"
#include "modsimapp.h"
#include "modulestate.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelwifi-modsim"));

    QString error;
    const std::optional<zel::ModsimOptions> options
        = zel::ModsimOptions::parse(QCoreApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "zelwifi-modsim: %s (see --help)\n", qPrintable(error));
        return zel::ModsimOptions::ExitFailure;
    }
    if (options->dumpDefaults) {
        const QByteArray json = QJsonDocument(zel::ModuleState::factoryDefaults().toJson())
                                    .toJson(QJsonDocument::Indented);
        std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
        return zel::ModsimOptions::ExitOk;
    }

    if (!options->fleetPath.isEmpty()) {
        zel::FleetApp fleet(*options);
        // Queued, so that a status emitted while start() still runs is not lost: exit() has no
        // effect before exec(), but a queued call waits for the loop.
        QObject::connect(
            &fleet, &zel::FleetApp::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
        if (!fleet.start(&error)) {
            std::fprintf(stderr, "zelwifi-modsim: %s\n", qPrintable(error));
            return zel::ModsimOptions::ExitFailure;
        }
        return app.exec();
    }
    zel::ModsimApp simulator(*options);
    QObject::connect(
        &simulator, &zel::ModsimApp::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    if (!simulator.start(&error)) {
        std::fprintf(stderr, "zelwifi-modsim: %s\n", qPrintable(error));
        return zel::ModsimOptions::ExitFailure;
    }
    return app.exec();
}
