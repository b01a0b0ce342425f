#include "serialterminalfeed.h"

#include "common/wirecodec.h"
#include "components/abstractcomport.h"
#include "components/portopenadvice.h"
#include "config/atnames.h"
#include "config/modulesession.h"
#include "config/terminallog.h"
#include "rs232link.h"

namespace zel {

namespace {

using Kind = TerminalEntry::Kind;

const QLatin1String TimeoutSuffix(" - TIMEOUT");

} // namespace

SerialTerminalFeed::SerialTerminalFeed(
    Rs232Link &link, TerminalLog &log, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_port(link.port())
    , m_session(link.session())
    , m_log(log)
    , m_watch(scheduler, Rs232Link::ReplyTimeoutInterval)
{
    connect(&m_port, &AbstractComPort::OnSendStr, this, &SerialTerminalFeed::sent);
    connect(&m_link, &Rs232Link::terminalLine, this, &SerialTerminalFeed::shown);
    connect(&m_port, &AbstractComPort::OnRxString, this, &SerialTerminalFeed::portLine);
    connect(&m_link, &Rs232Link::terminalNote, this, &SerialTerminalFeed::note);
    // The link's word for it, which comes before its first send on the new port.
    connect(&m_link, &Rs232Link::portOpened, this, &SerialTerminalFeed::opened);
    connect(&m_port, &AbstractComPort::OnDisconnected, this, &SerialTerminalFeed::closed);
    connect(&m_port, &AbstractComPort::OnComError, this, &SerialTerminalFeed::portError);
    m_watch.reportTo(m_log);
}

SerialTerminalFeed::~SerialTerminalFeed() = default;

bool SerialTerminalFeed::shownWhileRunning() const
{
    // As the reply parser does with the answers: a running read or write fills the tabs, and
    // only a service technician watches its lines.
    return !m_session.sequenceRunning() || m_session.ServiceMode();
}

bool SerialTerminalFeed::watchable(const QString &text) const
{
    // In transparent mode a line is data for the module's other side, and no answer is due;
    // the link's own pending command has resends and time-outs of its own.
    const bool linkCommand = m_session.commandPending() && m_session.PendingCommand() == text;
    return m_port.AutoCR() && m_link.InATMode() && !linkCommand && !m_session.busy()
        && !text.trimmed().isEmpty();
}

bool SerialTerminalFeed::commandAsData(const QString &text) const
{
    // Only an open link that no escape, stop or close is moving: those send lines of their own.
    return m_link.state() == Rs232Link::State::Open && !m_session.commandPending()
        && text.trimmed().startsWith(QLatin1String("AT+"), Qt::CaseInsensitive);
}

void SerialTerminalFeed::sent(const QString &text)
{
    if (!shownWhileRunning())
        return;
    const bool lineMode = m_port.AutoCR();
    m_log.add(Kind::Sent, text, encodeWire(text) + (lineMode ? "\r" : ""));
    if (commandAsData(text)) {
        m_log.addNote(tr("Not in AT mode: sent as data. \"Set AT mode\" first."));
        return;
    }
    if (!watchable(text))
        return;
    const bool ping = CommandName(text).compare(AtNames::Ping, Qt::CaseInsensitive) == 0;
    m_watch.watch(text, ping ? PingWait : Millis(0));
}

void SerialTerminalFeed::shown(const QString &text)
{
    // A line the link showed without the port's line following it (not the way the link works
    // today) is kept without its bytes rather than lost.
    if (m_shown)
        m_log.add(Kind::Received, *m_shown);
    m_shown = text;
}

void SerialTerminalFeed::portLine(const QString &line)
{
    const bool marker = m_port.rxIsEndMarker();
    if (m_shown) {
        const QString shownText = *std::exchange(m_shown, std::nullopt);
        if (marker)
            m_log.add(Kind::Added, shownText);
        else
            m_log.add(Kind::Received, shownText, encodeWire(line));
    }
    // After the line itself: a refusal is said below the module's answer.
    if (!marker) {
        QString text = line;
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        m_watch.heard(text);
    }
}

void SerialTerminalFeed::note(const QString &text)
{
    m_log.add(text.endsWith(TimeoutSuffix) ? Kind::Warning : Kind::Note, text);
}

void SerialTerminalFeed::opened()
{
    m_open = true;
    m_lastError.clear();
    m_log.setSource(m_port.ComPort());
    m_log.addSeparator(tr("%1 open, %2 baud").arg(m_port.ComPort(), m_port.BaudRate()));
}

void SerialTerminalFeed::portError(int code, const QString &desc)
{
    m_lastError = desc;
    if (!m_open)
        m_log.addWarning(explainOpenFailure(m_port.ComPort(), code, desc, {}).headline);
}

void SerialTerminalFeed::closed()
{
    // The component reports a stop twice; the log says it once.
    if (!m_open)
        return;
    m_open = false;
    m_watch.cancel();
    m_shown.reset();
    m_log.addSeparator(m_lastError.isEmpty()
            ? tr("%1 closed").arg(m_port.ComPort())
            : tr("%1 closed: %2").arg(m_port.ComPort(), m_lastError));
}

} // namespace zel
