/*
 * Turns the signals of a serial port object into one log of short text entries, so tests can
 * compare what happened and in which order. Entries and their times are kept in two lists that
 * grow together, so an index means the same event in both. The helpers that open and stop a port
 * run the event loop while they wait, and opening relies on the log to see the connection.
 */
#include "comportrig.h"

#include <QTest>

namespace zel::test {

ComEvents::ComEvents(TVxComPort &port)
{
    m_clock.start();
    const auto on = [&](auto signal, const char *name) {
        // The handlers take no arguments, so signals with differing parameters fit one lambda.
        // They are tied to the port's lifetime but use this object, which must therefore outlive
        // the port's signals.
        QObject::connect(&port, signal, &port, [this, name] { add(QLatin1String(name)); });
    };
    QObject::connect(&port, &TVxComPort::OnActive, &port,
        [this, &port] { add(QStringLiteral("active %1").arg(int(port.Active()))); });
    on(&TVxComPort::OnConnected, "connected");
    on(&TVxComPort::OnDisconnected, "disconnected");
    on(&TVxComPort::OnGetCTS, "cts");
    on(&TVxComPort::OnGetDSR, "dsr");
    on(&TVxComPort::OnGetDCD, "dcd");
    on(&TVxComPort::OnGetRING, "ring");
    on(&TVxComPort::OnATTimeOut, "attimeout");
    QObject::connect(&port, &TVxComPort::OnComError, &port, [this](int code, const QString &text) {
        add(QStringLiteral("error %1 %2").arg(code).arg(text));
    });
    QObject::connect(&port, &TVxComPort::OnRxString, &port,
        [this](const QString &line) { add(rx(line)); });
    QObject::connect(&port, &TVxComPort::OnSendStr, &port,
        [this](const QString &line) { add(QStringLiteral("sendstr ") + line); });
    QObject::connect(&port, &TVxComPort::OnTxProgress, &port,
        [this](int left) { add(QStringLiteral("tx %1").arg(left)); });
}

void ComEvents::add(const QString &entry)
{
    m_log.append(entry);
    m_at.append(m_clock.elapsed());
}

int ComEvents::count(const QString &prefix) const
{
    // Matches by beginning: "connected" does not count "disconnected", but "tx 1" also counts "tx
    // 10".
    return int(std::count_if(m_log.begin(), m_log.end(),
        [&](const QString &entry) { return entry.startsWith(prefix); }));
}

QStringList ComEvents::received() const
{
    QStringList lines;
    for (const QString &entry : m_log) {
        // Only received lines are kept, without the three-character tag: "rx +ok" becomes "+ok".
        if (entry.startsWith(QLatin1String("rx ")))
            lines.append(entry.mid(3));
    }
    return lines;
}

bool openPort(TVxComPort &port, const QString &path, const ComEvents &events)
{
    // Counted before the port is touched, so a connection logged earlier is not taken for the new
    // one, and one made within the calls below still counts.
    const int before = events.count(QStringLiteral("connected"));
    port.setComPort(path);
    port.setActive(true);
    port.setConnected(true);
    return QTest::qWaitFor([&] { return events.count(QStringLiteral("connected")) > before; },
        5000);
}

bool stopPort(TVxComPort &port)
{
    port.setActive(false);
    // A queue value of -1 is taken as the sign that the port has stopped; false means it did not
    // come within 5 seconds.
    return QTest::qWaitFor([&] { return port.GetQueue() == -1; }, 5000);
}

} // namespace zel::test
