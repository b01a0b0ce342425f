/*
 * Carries AT commands to the active module as datagrams and keeps two independent timers around
 * them. The one-second countdown tracks how long the module's command mode lasts and is pushed
 * back by refreshLink(). The reply watchdog is started by sendCommand() and restarted by each
 * parsed datagram; when it fires, the query is sent again or counted as a time-out. Answers enter
 * through ParseUdpReply(), whose parser calls back into this object for scan rows and the next
 * step.
 */
#include "udplink.h"

#include "common/logging.h"
#include "components/tvxtcpsrv.h"
#include "config/atnames.h"
#include "config/configreplyrows.h"
#include "config/modulesession.h"
#include "config/scanresults.h"
#include "config/sequencerun.h"
#include "udpprotocol.h"

namespace zel {

UdpLink::UdpLink(TvxTCPSrv &server, ModuleSession &session, ModuleConfig &config, ScanResults &scan,
    Scheduler &scheduler, const SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_session(session)
    , m_scan(scan)
    , m_scheduler(scheduler)
    , m_settings(settings)
    , m_pacing(sequencePacing(settings))
    , m_parser(session, *this, ReplyParser::Dialect::Udp)
    , m_rmrUdpTimeOut(scheduler.createTimer())
    , m_tmrUdpTimeout(scheduler.createTimer())
{
    installConfigRows(m_parser, config, scan);
    // The scan over UDP ends with an empty datagram rather than an end marker.
    m_parser.addRow(AtNames::Scan, [this](ReplyContext &reply) { scanRow(reply); });

    m_rmrUdpTimeOut->setInterval(CountdownInterval);
    m_rmrUdpTimeOut->setCallback([this] { countdownTick(); });
    m_tmrUdpTimeout->setInterval(ReplyTimeoutInterval);
    m_tmrUdpTimeout->setSingleShot(true);
    m_tmrUdpTimeout->setCallback([this] { tmrUdpTimeoutTimer(); });
}

UdpLink::~UdpLink() = default;

void UdpLink::send(const QString &port, const QString &payload)
{
    m_server.SrvUdpSendTo(m_activeIp, port, payload);
}

void UdpLink::sendAt(const QString &command)
{
    qCDebug(lcNetwork) << "udp command" << CommandName(command) << "to" << m_activeIp;
    send(QLatin1String(UdpProtocol::CommandPort), UdpProtocol::frameCommand(command));
    emit commandSent(command);
}

void UdpLink::sendTyped(const QString &typed)
{
    sendAt(UdpProtocol::normaliseCommand(typed));
    refreshLink();
}

void UdpLink::openLink(const QString &ip, const QString &password)
{
    m_activeIp = ip;
    const QString port = QLatin1String(UdpProtocol::CommandPort);
    const QString greeting = QLatin1String(UdpProtocol::LinkGreeting);
    send(port, greeting);
    // The module needs a moment between the three parts of the handshake; the window stays
    // responsive meanwhile, and the countdown starts once the module has had all three.
    m_scheduler.singleShot(HandshakeGap, this, [this, ip, port, password, greeting] {
        // The later parts use the captured address instead of m_activeIp, so selecting another
        // module during these 200 ms does not split the handshake between two modules.
        m_server.SrvUdpSendTo(ip, port, password);
        m_scheduler.singleShot(HandshakeGap, this, [this, ip, port, greeting] {
            m_server.SrvUdpSendTo(ip, port, greeting);
            m_countdown = LinkSeconds;
            m_rmrUdpTimeOut->start();
            emit countdownChanged(m_countdown);
        });
    });
}

void UdpLink::armLink()
{
    // Any value that is not negative lets refreshLink() work again; after endLink() or a countdown
    // that ran out, -1 would make it return at once.
    m_countdown = 1;
}

void UdpLink::refreshLink()
{
    if (m_countdown < 0)
        return;
    m_countdown = LinkSeconds;
    m_rmrUdpTimeOut->stop();
    m_rmrUdpTimeOut->start();
}

bool UdpLink::countdownRunning() const
{
    return m_rmrUdpTimeOut->isActive();
}

void UdpLink::countdownTick()
{
    --m_countdown;
    emit countdownChanged(m_countdown);
    // Reaching 10 emits 10, sends the keep-alive and sets the count back to 95, so the check for 0
    // below does not apply and the next tick emits 94.
    if (m_maintain && m_countdown == KeepAliveAt) {
        m_keepAliveOkPending = true;
        sendAt(QLatin1String(UdpProtocol::KeepAlive));
        refreshLink();
    }
    if (m_countdown <= 0) {
        m_rmrUdpTimeOut->stop();
        m_countdown = -1;
        qCDebug(lcNetwork) << "udp link ended";
    }
}

void UdpLink::endLink()
{
    if (m_countdown < 0)
        return;
    m_rmrUdpTimeOut->stop();
    m_countdown = -1;
    m_keepAliveOkPending = false;
    // Listeners get 0, as from a countdown that ran out, while -1 is kept internally as the mark
    // of an ended link.
    emit countdownChanged(0);
    qCDebug(lcNetwork) << "udp link ended by a restart";
}

bool UdpLink::swallowKeepAliveAnswer(const QString &text)
{
    // The pending flag lets one greeting through as the keep-alive's answer; other text leaves the
    // flag set, and a second greeting is treated as ordinary input.
    if (!m_keepAliveOkPending || text != QLatin1String(UdpProtocol::LinkGreeting))
        return false;
    m_keepAliveOkPending = false;
    return true;
}

void UdpLink::ParseUdpReply(const QString &text)
{
    if (m_session.ServiceMode())
        emit serviceEcho(text);
    m_tmrUdpTimeout->stop();
    m_tmrUdpTimeout->start();
    // Set before parsing, because a reply row can move on to the next query, and sendCommand()
    // reads this flag to decide whether that query may be sent again.
    m_answeredThisRead = true;
    m_parser.parse(text);
}

void UdpLink::scanRow(ReplyContext &reply)
{
    if (!reply.session.sequenceRunning() || reply.session.PendingCommand() != AtNames::Scan)
        return;
    QStringList &lines = m_scan.scanList();
    if (!reply.line.isEmpty()) {
        // Bounded as over the serial link: a flood must not grow memory.
        m_scan.addScanLine(reply.line);
        // Each network found restarts the full 2.5 s, so a long scan times out on a gap between
        // lines and not on its total length.
        holdReplyTimeout();
        return;
    }
    if (!lines.isEmpty()) {
        lines.removeFirst(); // "+ok=" and the column header
        m_scan.FillScanList(lines);
    }
    lines.clear();
    nextStep();
    m_tmrUdpTimeout->stop();
}

// Resends are used up before a time-out counts. With two resends and a module that has already
// answered, a lost query goes out at 0, 2.5 and 5 s, and the failure is counted at 7.5 s.
void UdpLink::tmrUdpTimeoutTimer()
{
    m_tmrUdpTimeout->stop();
    m_tmrUdpTimeout->setInterval(ReplyTimeoutInterval);
    if (m_resendsLeft > 0 && m_session.commandPending()) {
        --m_resendsLeft;
        qCDebug(lcNetwork) << "udp query sent again" << m_session.PendingCommandName();
        sendAt(m_session.PendingCommand());
        m_tmrUdpTimeout->start();
        return;
    }
    m_session.countFailure(m_session.PendingCommandName());
    ++m_readTimeouts;
    qCDebug(lcNetwork) << "udp reply time-out" << m_readTimeouts << m_session.PendingCommandName();
    // The count covers the whole read, since answers do not reset it: three unanswered queries
    // stop the run even when others between them succeeded. The first two only abandon their own
    // query.
    if (m_readTimeouts < MaxReadTimeouts) {
        m_session.abandonPending();
        return;
    }
    m_readTimeouts = 0;
    m_reading = false;
    m_session.stopRun(QLatin1String(SequenceRun::StoppedText));
    m_session.setModuleBusy(false);
}

bool UdpLink::readRunning() const
{
    return m_reading && m_session.sequenceRunning();
}

void UdpLink::sequenceDone()
{
    m_reading = false;
    // A watchdog left running would fire after the end and count a failure for a read that is
    // already over.
    m_tmrUdpTimeout->stop();
}

void UdpLink::sendCommand(const QString &line, const QString &endMarker)
{
    Q_UNUSED(endMarker) // a datagram is one answer; nothing marks its end
    m_session.queueCommand(line);
    // The allowance is renewed for each query, but stays 0 until the first datagram of this read
    // has been parsed.
    m_resendsLeft = m_answeredThisRead ? m_queryResends : 0;
    sendAt(line);
    m_session.commandSent();
    m_tmrUdpTimeout->start();
}

CommandChannel::StepPolicy UdpLink::stepPolicy() const
{
    if (m_pacing == SequencePacing::Classic)
        return { StepInterval, StepInterval };
    return { Millis(0), Millis(0) };
}

void UdpLink::beginAfresh()
{
    m_reading = true;
    m_readTimeouts = 0;
    m_answeredThisRead = false;
    // The pacing is taken over only here, so a setting changed during a read applies from the next
    // one.
    m_pacing = sequencePacing(m_settings);
}

void UdpLink::holdReplyTimeout()
{
    m_tmrUdpTimeout->stop();
    m_tmrUdpTimeout->start();
}

void UdpLink::nextStep()
{
    m_session.stepOn();
}

} // namespace zel
