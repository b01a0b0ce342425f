#pragma once

#include "common/scheduler.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace zel {

class AbstractComPort;
class Rs232Link;
class SettingsAccess;
struct LinkView;

// Looks for the baud rate of a module that does not answer: opens the port at each of the
// module's UART rates in turn and lets the link's own AT-mode entry ("+++", "a", the probe
// "AT+") try it, until the module confirms AT mode. The link then stays open at that rate.
//
//   start() --> [Opening r] --port open--> [Trying r] --AT mode--> found(r), idle
//                  |                          | the probe unanswered for ProbeWait, or
//                  | the port does not open   | AttemptLimit passed: close, next rate
//                  v                          v
//               failed(), idle           all tried: notFound(), idle (port closed)
//
// A START or Stop of the user's meanwhile ends the search (interrupted()); so does cancel().
// The stored baud rate is the one the search began with unless a rate was found.
class BaudFinder : public QObject
{
    Q_OBJECT

public:
    // After the probe goes out: the link's reply time-out and some slack.
    static constexpr Millis ProbeWait { 1800 };
    // No rate takes longer than this, whatever the link does.
    static constexpr Millis AttemptLimit { 9000 };

    BaudFinder(
        Rs232Link &link, SettingsAccess &settings, Scheduler &scheduler, QObject *parent = nullptr);
    ~BaudFinder() override;

    // The module's UART rates, the likeliest first: the factory rate, the usual ones, then the
    // rest of the module's list.
    static QStringList searchOrder();

    // Searches on `port`; `tried` (the rate that just went unanswered) comes last.
    void start(const QString &port, const QString &tried);
    void cancel();
    bool running() const { return m_index >= 0; }
    QString rate() const;
    int attempt() const { return m_index + 1; }
    int attempts() const { return int(m_rates.size()); }

signals:
    void trying(const QString &rate, int attempt, int attempts);
    void found(const QString &rate);
    void notFound(int tried);
    // The port would not open (what it reported).
    void failed(int code, const QString &desc);
    // The user started or stopped the link meanwhile.
    void interrupted();

private:
    void tryNext();
    void opened();
    void closed();
    void portError(int code, const QString &desc);
    void sent(const QString &line);
    void viewChanged(const LinkView &view);
    void giveUpRate();
    void finish();
    void closePort();

    Rs232Link &m_link;
    AbstractComPort &m_port;
    SettingsAccess &m_settings;
    QString m_portName;
    QString m_originalBaud;
    QStringList m_rates;
    int m_index = -1;
    bool m_opened = false;
    // The finder itself is opening or closing the port: the port's events are its own.
    bool m_switching = false;
    std::unique_ptr<Timer> m_probeTimer;
    std::unique_ptr<Timer> m_attemptTimer;
};

} // namespace zel
