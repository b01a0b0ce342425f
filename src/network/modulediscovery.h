#pragma once

#include "common/scheduler.h"
#include "moduletable.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace zel {

// Finding modules. A Refresh asks three times, RoundGap apart (one datagram lost on the way
// there or back costs a module nothing), and collects every datagram that arrives as a reply
// until CollectWindow has passed since it began and QuietGap since the last reply, so that a
// module answering most of a second late is still heard. Replies are merged by MAC address into
// the table, which keeps the modules of earlier Refreshes with the time they were last seen.
// The list is told of changes as replies come in, at most every ListUpdateInterval.
//
//   [idle] --begin()--> [collecting] --requestDue(1)-- +300 ms: (2) -- +600 ms: (3)
//     ^                     |   each reply: merged, the end moved to QuietGap from now
//     +---- CollectWindow since begin() and QuietGap since the last reply: listReady()
class ModuleDiscovery : public QObject
{
    Q_OBJECT

public:
    static constexpr int Rounds = 3;
    static constexpr Millis RoundGap { 300 };
    static constexpr Millis CollectWindow { 1200 };
    static constexpr Millis QuietGap { 400 };
    static constexpr Millis ListUpdateInterval { 100 };
    // No reply is longer; a flood of long datagrams must not grow memory.
    static constexpr int MaxReplyLength = 512;
    // LastUdpRequest while collecting; a marker inside the program, never sent.
    static constexpr const char *GetModulesInfo = "GET_MODULES_INFO";

    using Clock = std::function<QDateTime()>;

    explicit ModuleDiscovery(Scheduler &scheduler, QObject *parent = nullptr);
    ~ModuleDiscovery() override;

    // The wall clock of "last seen" (the local time unless set).
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // A Refresh: asks `targets` (addresses, the limited broadcast among them) now and again
    // each RoundGap, and collects. A Refresh while collecting starts afresh; the table stays.
    void begin(const QStringList &targets);
    bool collecting() const { return !m_lastUdpRequest.isEmpty(); }
    QString LastUdpRequest() const { return m_lastUdpRequest; }
    QStringList targets() const { return m_targets; }
    // One cleaned datagram from `sender` while collecting: merged into the table. False when
    // it only repeats what this Refresh has already heard from the same module.
    bool collect(const QString &text, const QString &sender);
    // The server stopped: every module is forgotten.
    void clear();

    const ModuleTable &table() const { return m_table; }
    // Counts from 1 with each begin(); 0 before the first.
    int refreshNumber() const { return m_refresh; }

    // The running or last Refresh: modules that answered it, modules it found for the first
    // time, and replies from further modules that the full table could not keep.
    struct Summary
    {
        int answered = 0;
        int added = 0;
        int overCap = 0;
    };
    const Summary &summary() const { return m_summary; }

signals:
    // Round `round` (1..Rounds) of the request is due: send it to every target.
    void requestDue(int round, const QStringList &targets);
    // Rows were added to the table or changed (coalesced).
    void modulesChanged();
    // The collection ended.
    void listReady();

private:
    void nextRound();
    void moveEnd();
    void tmdUDPTimeOutTimer();
    void noteChange();

    Scheduler &m_scheduler;
    Clock m_clock;
    std::unique_ptr<Timer> m_tmdUDPTimeOut;
    std::unique_ptr<Timer> m_roundTimer;
    std::unique_ptr<Timer> m_listTimer;
    QString m_lastUdpRequest;
    QStringList m_targets;
    ModuleTable m_table;
    Summary m_summary;
    int m_refresh = 0;
    int m_round = 0;
    Millis m_began { 0 };
};

} // namespace zel
