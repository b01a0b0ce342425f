#pragma once

#include "modulesimulator.h"
#include "testenvironment.h"

#include <QObject>
#include <QTest>

namespace zel::test {

// The module's clock in tests: a fixed instant, so time replies are exact.
inline QDateTime fixedModuleTime()
{
    return QDateTime(QDate(2015, 5, 19), QTime(9, 3, 51), Qt::UTC);
}

inline SimOptions fixedClock(SimFaults faults = {})
{
    SimOptions options;
    options.faults = std::move(faults);
    options.clock = fixedModuleTime;
    return options;
}

// A simulated module in virtual time with everything it sends collected.
struct SimFixture
{
    explicit SimFixture(const ModuleState &state = ModuleState::factoryDefaults(),
        SimOptions options = fixedClock())
        : sim(state, std::move(options))
    {
        QObject::connect(&sim, &ModuleSimulator::output, &sim,
            [this](const QByteArray &bytes) { sent += bytes; });
    }

    // Sends `bytes` to the module and returns what it sent back at once.
    QByteArray exchange(const QByteArray &bytes)
    {
        sent.clear();
        sim.receive(bytes);
        time.advanceBy(Millis(0));
        return std::exchange(sent, {});
    }
    QByteArray command(const QByteArray &line) { return exchange(line + '\r'); }
    void enterCommandMode()
    {
        QCOMPARE(exchange("+++"), QByteArray("a"));
        QCOMPARE(exchange("a"), QByteArray("+ok\r\n\r\n"));
        QCOMPARE(sim.mode(), ModuleSimulator::Mode::Command);
    }

    VirtualTime time; // first: the simulator's timers are made on it
    ModuleSimulator sim;
    QByteArray sent;
};

// A reply as the module frames it on the serial line.
inline QByteArray framed(const QByteArray &reply)
{
    return reply + "\r\n\r\n";
}

} // namespace zel::test
