#pragma once

#include "common/scheduler.h"
#include "udpprotocol.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>

namespace zel {

// Finding modules: one broadcast of the UDP password, then every datagram that arrives is taken
// as a reply until 400 ms pass without one; the list is then rebuilt from the replies, sorted
// by name in the locale's order.
//
//   [idle] --begin()--> [collecting] --collect() restarts the 400 ms--+
//     ^                     |  ^------------------------------------+
//     +---- 400 ms quiet: listReady()
class ModuleDiscovery : public QObject
{
    Q_OBJECT

public:
    static constexpr Millis CollectInterval { 400 };
    // What a discovery keeps of a flood: no LAN has more modules, and no reply is longer.
    static constexpr int MaxReplies = 1024;
    static constexpr int MaxReplyLength = 512;
    // LastUdpRequest while collecting; a marker inside the program, never sent.
    static constexpr const char *GetModulesInfo = "GET_MODULES_INFO";

    explicit ModuleDiscovery(Scheduler &scheduler, QObject *parent = nullptr);
    ~ModuleDiscovery() override;

    // Drops the replies so far and collects afresh.
    void begin();
    bool collecting() const { return !m_lastUdpRequest.isEmpty(); }
    QString LastUdpRequest() const { return m_lastUdpRequest; }
    // One cleaned datagram while collecting: kept, and the 400 ms run again from now.
    void collect(const QString &text);
    const QStringList &DiscoveryReplies() const { return m_replies; }

    // The rows of the module list: every reply in arrival order, sorted by name.
    static QList<UdpProtocol::DiscoveryReply> moduleRows(const QStringList &replies);

signals:
    // The collection ended; the list is to be rebuilt from DiscoveryReplies().
    void listReady();

private:
    void tmdUDPTimeOutTimer();

    std::unique_ptr<Timer> m_tmdUDPTimeOut;
    QString m_lastUdpRequest;
    QStringList m_replies;
};

} // namespace zel
