#include "ntpnamelookup.h"

#include "common/logging.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QRegularExpression>

namespace zel {

namespace {

bool isDottedIpv4(const QString &text)
{
    static const QRegularExpression dotted(
        QStringLiteral("^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])"
                       "(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}$"));
    return dotted.match(text).hasMatch();
}

} // namespace

NtpNameLookup::NtpNameLookup(QObject *parent)
    : NtpNameLookup(&NtpNameLookup::reverseLookup, parent)
{ }

NtpNameLookup::NtpNameLookup(Resolver resolver, QObject *parent)
    : QObject(parent)
    , m_resolver(std::move(resolver))
    , m_context(new QObject(this))
{ }

NtpNameLookup::~NtpNameLookup() = default;

void NtpNameLookup::reverseLookup(
    const QString &address, QObject *context, std::function<void(const QString &)> done)
{
    const QString text = address.trimmed();
    if (!isDottedIpv4(text)) {
        done(QString());
        return;
    }
    qCDebug(lcTime) << "reverse lookup by the system:" << text;
    QHostInfo::lookupHost(text, context, [text, done = std::move(done)](const QHostInfo &info) {
        const bool named = info.error() == QHostInfo::NoError && !info.hostName().isEmpty()
            && info.hostName() != text;
        done(named ? info.hostName() : QString());
    });
}

void NtpNameLookup::loopbackLookup(
    const QString &address, QObject *context, std::function<void(const QString &)> done)
{
    const QString text = address.trimmed();
    if (!isDottedIpv4(text) || !QHostAddress(text).isLoopback()) {
        done(QString());
        return;
    }
    reverseLookup(text, context, std::move(done));
}

void NtpNameLookup::StartNtpNameLookup(const QString &address)
{
    if (m_running) {
        // With A running and B waiting, asking for A again drops B, so A's answer is shown.
        if (*m_running == address)
            m_pending.reset();
        else
            m_pending = address;
        return;
    }
    run(address);
}

void NtpNameLookup::run(const QString &address)
{
    // Set before the call: an immediate answer resets it, and setting it afterwards would leave
    // the lookup running forever.
    m_running = address;
    qCDebug(lcTime) << "NTP server name lookup:" << address;
    m_resolver(address, m_context,
        [this, address](const QString &name) { killGetNtpName(address, name); });
}

void NtpNameLookup::killGetNtpName(const QString &address, const QString &name)
{
    m_running.reset();
    if (m_pending) {
        // Emptied before run, or an immediate answer would find the same address waiting again.
        const QString newer = *std::exchange(m_pending, std::nullopt);
        run(newer);
        return;
    }
    m_name = name.trimmed().isEmpty() ? NoName.toString() : name;
    emit NameFound(address, m_name);
}

} // namespace zel
