#pragma once

#include "common/scheduler.h"

#include <QObject>
#include <QString>
#include <memory>

namespace zel {

class NetworkCore;

// Finds the module again after a restart that changed what the UDP link relied on (its
// address, work mode, UDP password or net port): asks the modules with the password it now
// has, picks the one with its MAC from the answers and opens the link where it is.
//
//   [Idle] --start(mac, password)--> [Waiting] ModuleRestartTime
//   [Waiting] --> [Searching] a discovery; the MAC among the answers: link opened, finished(true)
//   [Searching] --not among them--> again after RetryInterval, Attempts times, then finished(false)
//
//   follow.start(plan.impact.mac, password);  // moved(ip) and finished(reached, text) tell
class UdpFollow : public QObject
{
    Q_OBJECT

public:
    enum class State { Idle, Waiting, Searching };

    static constexpr Millis ModuleRestartTime { 3000 };
    static constexpr Millis RetryInterval { 2000 };
    static constexpr int Attempts = 5;

    // `network` must outlive the follow.
    UdpFollow(NetworkCore &network, Scheduler &scheduler, QObject *parent = nullptr);
    ~UdpFollow() override;

    void start(const QString &mac, const QString &password);
    // Off: the module is only located (moved() tells where); the window's link is left alone,
    // and a search that is already collecting is joined rather than begun again, so that several
    // modules followed at once (a batch) share their searches.
    void setOpensLink(bool opens) { m_opensLink = opens; }
    State state() const { return m_state; }
    bool running() const { return m_state != State::Idle; }

signals:
    void progress(const QString &text);
    // The module answered at `ip`; the link to it is open.
    void moved(const QString &ip, const QString &name);
    void finished(bool reached, const QString &text);

private:
    void search();
    void listReady();
    void finish(bool reached, const QString &text);

    NetworkCore &m_network;
    QString m_mac;
    QString m_password;
    State m_state = State::Idle;
    int m_attempt = 0;
    bool m_opensLink = true;
    std::unique_ptr<Timer> m_timer;
};

} // namespace zel
