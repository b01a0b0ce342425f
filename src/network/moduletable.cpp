/*
 * Folds discovery replies into one row per module: merge() parses a reply, derives its key and
 * appends a row or refreshes the one the key already has. The list holds the rows and the hash
 * maps each key to its position, so both must grow and empty together.
 */
#include "moduletable.h"

#include <algorithm>

namespace zel {

QString ModuleTable::keyOf(const UdpProtocol::DiscoveryReply &reply, const QString &text)
{
    // Blanks and separators differ between firmware versions; the digits do not.
    QString mac;
    for (const QChar c : reply.mac) {
        // "00-1a:2b" and "001A2B" both give "001A2B".
        if (c.isLetterOrNumber())
            mac.append(c.toUpper());
    }
    if (!mac.isEmpty())
        return QStringLiteral("mac:") + mac;
    return QStringLiteral("text:") + text;
}

ModuleTable::Merge ModuleTable::merge(
    const QString &text, const QString &sender, const QDateTime &when, int refresh)
{
    const UdpProtocol::DiscoveryReply reply = UdpProtocol::parseDiscoveryReply(text);
    const QString key = keyOf(reply, text);
    const int index = indexOfKey(key);
    if (index < 0) {
        if (size() >= MaxModules)
            return Merge::OverCap;
        // size() is read before the append, so it is the new row's index: with 3 rows stored, the
        // key maps to 3.
        m_index.insert(key, size());
        m_modules.append(
            KnownModule { key, reply.ip, reply.mac, reply.mid, sender, when, when, refresh });
        return Merge::Added;
    }
    KnownModule &module = m_modules[index];
    // Must be worked out before the assignments below overwrite the old values.
    const bool same = module.lastRefresh == refresh && module.ip == reply.ip
        && module.mac == reply.mac && module.mid == reply.mid && module.sender == sender;
    module.ip = reply.ip;
    module.mac = reply.mac;
    module.mid = reply.mid;
    module.sender = sender;
    module.lastSeen = when;
    module.lastRefresh = refresh;
    return same ? Merge::Repeated : Merge::Changed;
}

void ModuleTable::clear()
{
    m_modules.clear();
    m_index.clear();
}

int ModuleTable::indexOfIp(const QString &ip) const
{
    // Two rows can carry the same address; the one added first wins.
    const auto found = std::find_if(m_modules.begin(), m_modules.end(),
        [&ip](const KnownModule &module) { return module.ip == ip; });
    return found == m_modules.end() ? -1 : int(found - m_modules.begin());
}

int ModuleTable::answeredIn(int refresh) const
{
    return int(std::count_if(m_modules.begin(), m_modules.end(),
        [refresh](const KnownModule &module) { return module.lastRefresh == refresh; }));
}

} // namespace zel
