#pragma once

#include "udpprotocol.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace zel {

// One module as the discoveries have seen it: what it said last, and when.
struct KnownModule
{
    // What tells this module from the others: its MAC address in upper case, or for a reply
    // without one the reply's whole text.
    QString key;
    QString ip;
    QString mac;
    QString mid;
    // The address the reply came from (the reply's own IP field may say otherwise).
    QString sender;
    QDateTime firstSeen;
    QDateTime lastSeen;
    // The Refresh (ModuleDiscovery::refreshNumber) that heard it last.
    int lastRefresh = 0;
};

// The modules found so far, merged by MAC address: a module that answers again (a repeated
// broadcast, a later Refresh) updates its row instead of adding one, and keeps its place, so
// that a row index stays valid for as long as the table is not cleared. Bounded: past
// MaxModules distinct modules further ones are counted, not kept.
class ModuleTable
{
public:
    // More modules than any one LAN segment holds (a /22 has 1,022 hosts), with room for the
    // modules of earlier Refreshes that moved.
    static constexpr int MaxModules = 2048;

    enum class Merge {
        Added, // a module not seen before
        Changed, // known, but its address or name is new, or it answers a new Refresh
        Repeated, // the same answer again within the same Refresh
        OverCap, // not kept: the table is full
    };

    static QString keyOf(const UdpProtocol::DiscoveryReply &reply, const QString &text);

    // One cleaned reply `text` from `sender`, heard at `when` during Refresh `refresh`.
    Merge merge(const QString &text, const QString &sender, const QDateTime &when, int refresh);
    void clear();

    const QList<KnownModule> &modules() const { return m_modules; }
    int size() const { return int(m_modules.size()); }
    const KnownModule &at(int index) const { return m_modules.at(index); }
    // -1 when none.
    int indexOfKey(const QString &key) const { return m_index.value(key, -1); }
    int indexOfIp(const QString &ip) const;
    // Modules that answered Refresh `refresh`.
    int answeredIn(int refresh) const;

private:
    QList<KnownModule> m_modules;
    QHash<QString, int> m_index;
};

} // namespace zel
