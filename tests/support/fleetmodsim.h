#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace zel::test {

class NetworkLab;

// zelwifi-modsim --fleet as a child process serving every module of a NetworkLab fleet:
//
//   NetworkLab lab;  QVERIFY2(lab.setUpFleet(8, 5, &error), qPrintable(error));
//   FleetModsim fleet;
//   QVERIFY2(fleet.start(lab, { "--loss-in", "1" }, &error), qPrintable(error));
//
// It runs inside the lab's first module namespace and makes its sockets in each module
// namespace; it is ended (SIGTERM, then SIGKILL) when destroyed.
class FleetModsim
{
public:
    FleetModsim();
    ~FleetModsim();

    // Writes the lab's layout next to `layoutPath`, starts the simulator with `options` and
    // waits until it says it is ready; false with what went wrong in `error`.
    bool start(const NetworkLab &lab, const QString &layoutPath, const QStringList &options,
        QString *error);
    void stop();
    QProcess &process() { return m_process; }
    // Its counters now (received, lost_in, sent, lost_out, discoveries, late); empty when it
    // does not answer.
    QMap<QString, qint64> counters();

private:
    bool readLine(QByteArray *line, int timeoutMs);

    QProcess m_process;
};

} // namespace zel::test
