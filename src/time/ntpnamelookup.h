#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace zel {

// The host name of the module's NTP server, found by a reverse lookup of the address typed in
// or read from the module. One lookup runs at a time: an address given while one runs is
// remembered (only the newest) and looked up when the running one ends, so the name shown
// always belongs to the address last given. A failed lookup, or an address without a name,
// shows NoName.
//
//   idle --StartNtpNameLookup--> running --name--> idle (NameFound)
//   running --StartNtpNameLookup(other)--> running, newer address waiting
//   running, newer waiting --name--> running (for the newer address, the older name unshown)
class NtpNameLookup : public QObject
{
    Q_OBJECT

public:
    static constexpr QStringView NoName = u"no name";

    // Looks up `address` without blocking and calls `done` with its name (empty for none).
    // `context` going away cancels the call.
    using Resolver = std::function<void(
        const QString &address, QObject *context, std::function<void(const QString &name)> done)>;

    explicit NtpNameLookup(QObject *parent = nullptr);
    NtpNameLookup(Resolver resolver, QObject *parent = nullptr);
    ~NtpNameLookup() override;

    // The platform's reverse lookup (QHostInfo), for dotted IPv4 addresses only: any other
    // text, as while an address is being typed, is answered at once with no name, so no
    // lookup of a half-typed text ever leaves the PC.
    static void reverseLookup(
        const QString &address, QObject *context, std::function<void(const QString &)> done);
    // The same for loopback addresses (127.0.0.0/8), which the hosts file names; every other
    // address has no name at once. For tools and tests, which must not ask a DNS server.
    static void loopbackLookup(
        const QString &address, QObject *context, std::function<void(const QString &)> done);

    void StartNtpNameLookup(const QString &address);
    // The address being looked up (ActiveNtpNameLookup); empty when idle.
    QString ActiveNtpNameLookup() const { return m_running.value_or(QString()); }
    bool isRunning() const { return m_running.has_value(); }
    // The address waiting for the running lookup to end; empty when none.
    QString PendingAddress() const { return m_pending.value_or(QString()); }
    QString NtpName() const { return m_name; }

signals:
    // The name for `address` (NoName when there is none): the caption of the name label.
    void NameFound(const QString &address, const QString &name);

private:
    void run(const QString &address);
    void killGetNtpName(const QString &address, const QString &name);

    Resolver m_resolver;
    std::optional<QString> m_running;
    std::optional<QString> m_pending;
    QString m_name;
    // Cancels the callback of a lookup when this object goes away.
    QObject *m_context = nullptr;
};

} // namespace zel
