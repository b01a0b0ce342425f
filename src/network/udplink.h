#pragma once

#include "common/scheduler.h"
#include "common/sequencepacing.h"
#include "config/commandchannel.h"
#include "config/replyoutcomes.h"
#include "config/replyparser.h"

#include <QObject>
#include <memory>

namespace zel {

class ModuleConfig;
class ModuleSession;
class ScanResults;
class SettingsAccess;
class TvxTCPSrv;

// The command link to the selected module over UDP: AT commands as datagrams to its command
// port, the countdown of its UDP command mode with the optional keep-alive, the reply parser
// of a configuration read over UDP (the same field rows as the serial link), and its watchdog.
//
// The link as the countdown shows it:
//
//   [none] -1 --openLink()--> [open] 95..1, ticking every second --0--> [none]
//     |                         ^  every command (refreshLink) back to 95; with keep-alive an
//     | armLink() ("Refresh")   |  "AT+" goes out at 10 and its "+ok" is swallowed
//     v                         |
//   [armed] 1, not ticking -----+ refreshLink()
class UdpLink : public QObject, public ReplyOutcomes, public CommandChannel
{
    Q_OBJECT

public:
    static constexpr int LinkSeconds = 95;
    static constexpr int KeepAliveAt = 10;
    // The countdown shows in red below this.
    static constexpr int WarningBelow = 16;
    static constexpr Millis CountdownInterval { 1000 };
    static constexpr Millis HandshakeGap { 100 };
    static constexpr Millis ReplyTimeoutInterval { 2500 };
    // Reply time-outs that stop a read.
    static constexpr int MaxReadTimeouts = 3;

    // The settings give the pacing of each read (SequencePacing).
    UdpLink(TvxTCPSrv &server, ModuleSession &session, ModuleConfig &config, ScanResults &scan,
        Scheduler &scheduler, const SettingsAccess &settings, QObject *parent = nullptr);
    ~UdpLink() override;

    TvxTCPSrv &server() const { return m_server; }
    ModuleSession &session() const { return m_session; }

    // The target of every AT command; empty when no module is selected.
    QString ActiveModuleIP() const { return m_activeIp; }
    void setActiveModuleIP(const QString &ip) { m_activeIp = ip; }

    // OpenUdpLink's handshake: "+ok", the password, "+ok", 100 ms apart, then the countdown
    // starts at 95.
    void openLink(const QString &ip, const QString &password);
    // "Refresh": the link may be refreshed into life again, but does not tick.
    void armLink();
    // RefreshUdpLink: back to 95 seconds, unless the link has ended.
    void refreshLink();
    int UdpLinkCountdown() const { return m_countdown; }
    // The module left its UDP command mode (it restarted): the countdown ends at once, as it
    // would have at 0.
    void endLink();
    bool countdownRunning() const;
    // "Maintain UDP": an "AT+" keeps the module in command mode 10 seconds before it leaves.
    void setMaintainUdp(bool maintain) { m_maintain = maintain; }
    bool maintainUdp() const { return m_maintain; }

    // Sends one AT command (CR appended) to the active module's command port.
    void sendAt(const QString &command);
    // The UDP terminal's "send": the command normalised, then sent; the link refreshed.
    void sendTyped(const QString &typed);

    // The keep-alive's "+ok" is due: true when `text` is it (and it is then consumed).
    bool swallowKeepAliveAnswer(const QString &text);
    // ParseUdpReply: one cleaned datagram while a read runs.
    void ParseUdpReply(const QString &text);
    int UdpReadTimeoutCount() const { return m_readTimeouts; }
    // How many times a query of a read is sent again when its answer does not come, before the
    // time-out counts (0, the window's link: never). A datagram lost on a busy LAN then costs
    // one watchdog interval instead of the field. Only a module that has answered this read is
    // asked again: a silent one is given up as soon as without resends.
    void setQueryResends(int resends) { m_queryResends = resends; }

    // The reply watchdog of a read (tmrUdpTimeout).
    Timer &tmrUdpTimeout() { return *m_tmrUdpTimeout; }
    // A read over this link is running (not a serial one).
    bool readRunning() const;

    // CommandChannel
    // The classic pace of a read: one step per tick; answer-driven, the next query goes out
    // as soon as the active module's answer is in.
    static constexpr Millis StepInterval { 50 };
    StepPolicy stepPolicy() const override;
    SequencePacing pacing() const { return m_pacing; }
    bool inCommandMode() const override { return !m_activeIp.isEmpty(); }
    void sendCommand(const QString &line, const QString &endMarker) override;
    // A datagram is one answer; nothing marks its end.
    QString endMarkerFor(const QString &, bool) const override { return QString(); }
    // A UDP read starts: no time-outs counted, the pacing as the settings say.
    void beginAfresh() override;
    // Every step keeps the module's UDP command mode alive.
    void beforeStep() override { refreshLink(); }
    // The read reached its end: the watchdog is off.
    void sequenceDone() override;

    // ReplyOutcomes
    void acceptReply() override { }
    void settleCommand() override { }
    void refuseReply() override { }
    void holdReplyTimeout() override;
    void nextStep() override;
    void continueClockRefresh() override { }

signals:
    // The countdown's new value, and whether it runs.
    void countdownChanged(int seconds);
    // An AT command went to the active module's command port (without its CR).
    void commandSent(const QString &command);
    // ParseUdpReply shows the datagrams of a read in service mode.
    void serviceEcho(const QString &text);

private:
    void countdownTick();
    void tmrUdpTimeoutTimer();
    void scanRow(ReplyContext &reply);
    void send(const QString &port, const QString &payload);

    TvxTCPSrv &m_server;
    ModuleSession &m_session;
    ScanResults &m_scan;
    Scheduler &m_scheduler;
    const SettingsAccess &m_settings;
    SequencePacing m_pacing = SequencePacing::AnswerDriven;
    ReplyParser m_parser;
    QString m_activeIp;
    int m_countdown = -1;
    bool m_maintain = false;
    bool m_keepAliveOkPending = false;
    int m_readTimeouts = 0;
    int m_queryResends = 0;
    int m_resendsLeft = 0;
    bool m_answeredThisRead = false;
    bool m_reading = false;
    std::unique_ptr<Timer> m_rmrUdpTimeOut;
    std::unique_ptr<Timer> m_tmrUdpTimeout;
};

} // namespace zel
