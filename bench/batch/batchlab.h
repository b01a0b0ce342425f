#pragma once

#include "fleetmodsim.h"
#include "networklab.h"

#include <QDir>
#include <QJsonObject>
#include <QStringList>

namespace zel::bench {

using zel::test::FleetModsim;
using zel::test::NetworkLab;

// The batch benches' LAN (bench/batch.sh): the lab's namespaces served by one
// zelwifi-modsim --fleet, the modules found by zelwifi-cli discover from the lab's "pc"
// namespace, and the batch's inputs in `folder`: a template and a CSV of per-module values
// (a module ID and an NTP server each).
//
//   BatchLab lab(folder);
//   if (!lab.setUp(25, 4, fleetOptions, &error)) ...
//   const double floor = lab.singleSeconds();   // one module's batch, median of three
class BatchLab
{
public:
    explicit BatchLab(const QDir &folder);

    // Prints "lab modules=... namespaces=..." once the fleet answers.
    bool setUp(int namespaces, int perNamespace, const QStringList &fleetOptions, QString *error);

    struct CliRun
    {
        int status = -1;
        QJsonObject json;
        QByteArray errors;
    };
    CliRun runCli(const QStringList &arguments) const;
    // zelwifi-cli batch of the template and the CSV, its report into `report` in the folder.
    QStringList batchArguments(const QString &report) const;
    static double seconds(const CliRun &run);
    // One module's write as a batch of one measures it (link, read, backup, the lines that
    // change, read-back): the median of three modules, the last ones in MAC order.
    double singleSeconds() const;
    // "fleet received=... lost_in=..." of the simulator's counters.
    QString fleetFigures();

    const NetworkLab &lab() const { return m_lab; }
    const QStringList &macs() const { return m_macs; }
    QString path(const QString &name) const { return m_folder.filePath(name); }

private:
    QStringList discoverMacs() const;
    bool writeInputs() const;

    QDir m_folder;
    NetworkLab m_lab;
    FleetModsim m_fleet;
    QStringList m_macs;
};

void print(const QString &line);
bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace zel::bench
