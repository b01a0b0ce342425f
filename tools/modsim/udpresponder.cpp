/*
 * Answers what arrives on the simulated module's two UDP ports. On the command port a peer must
 * send the password and then the handshake before its datagrams run as AT commands;
 * m_handshakePeer and m_session hold that progress, and endSession clears both. Data port texts
 * are run as requests or passed on to the module. Answers go through reply, which applies the
 * simulated faults and the pacing, and then piece by piece through transmit, which records and
 * emits them.
 */
#include "udpresponder.h"

#include "common/wirecodec.h"
#include "gpiointerpreter.h"

namespace zel {

namespace {

const QByteArray LineEnd("\r\n");
const auto DiscoveryName = QLatin1StringView("DISCOVERY");
const auto HandshakeName = QLatin1StringView("+OK");
const auto ResetName = QLatin1StringView("AT+RST");

QString withoutLineEnds(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// The datagrams of an AT reply: see the class comment.
QList<QByteArray> udpReply(const AtReply &reply)
{
    QList<QByteArray> datagrams;
    // Lines A, B and C become three datagrams, "A\r\nB\r\n", "C\r\n" and a closing "\r\n".
    if (reply.listing && reply.lines.size() >= 2) {
        datagrams.append(
            encodeWire(reply.lines[0]) + LineEnd + encodeWire(reply.lines[1]) + LineEnd);
        for (qsizetype i = 2; i < reply.lines.size(); ++i)
            datagrams.append(encodeWire(reply.lines[i]) + LineEnd);
        datagrams.append(LineEnd);
        return datagrams;
    }
    // An empty line separates the parts of a reply ("+ok", then "rebooting...").
    QByteArray part;
    for (const QString &line : reply.lines) {
        // "+ok", "", "rebooting..." gives "+ok\r\n\r\n" and "rebooting...\r\n\r\n". An empty line
        // with nothing gathered before it adds no datagram.
        if (line.isEmpty() && !part.isEmpty()) {
            datagrams.append(part + LineEnd);
            part.clear();
        } else if (!line.isEmpty()) {
            part += encodeWire(line) + LineEnd;
        }
    }
    // Appended unconditionally, so a reply without lines still sends a bare "\r\n".
    datagrams.append(part + LineEnd);
    return datagrams;
}

} // namespace

UdpResponder::UdpResponder(ModuleSimulator &module, QObject *parent)
    : QObject(parent)
    , m_module(module)
    , m_pacer(this)
    , m_idleTimer(Scheduler::instance().createTimer())
{
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(CommandModeIdle);
    m_idleTimer->setCallback([this] { endSession(); });
    connect(&m_module, &ModuleSimulator::modeChanged, this, [this](ModuleSimulator::Mode mode) {
        // A restart leaves scheduled pieces alone, since the reply to the restarting command may
        // still be among them; unplugging cancels them.
        if (mode == ModuleSimulator::Mode::Restarting)
            endSession();
        if (mode == ModuleSimulator::Mode::Unplugged) {
            endSession();
            m_pacer.cancel();
        }
    });
}

UdpResponder::~UdpResponder() = default;

void UdpResponder::setPortNumbers(quint16 commandPort, quint16 dataPort)
{
    m_commandPort = commandPort;
    m_dataPort = dataPort;
}

quint16 UdpResponder::portNumber(UdpPort port) const
{
    if (port == UdpPort::Command)
        return m_commandPort.value_or(DefaultCommandPort);
    // Until setPortNumbers is called the number comes from the state, and a Net Port that is not a
    // number counts as 0.
    return m_dataPort.value_or(quint16(m_module.state().netPort.toUInt()));
}

void UdpResponder::receive(UdpPort port, const SimDatagram &datagram)
{
    ++m_counters.received;
    record(Transcript::Direction::Received, port, datagram);
    // Datagrams to a deaf module are still counted and recorded as received.
    if (m_module.isDeaf()) {
        ++m_counters.ignored;
        return;
    }
    if (port == UdpPort::Command)
        receiveCommand(datagram);
    else
        receiveNetData(datagram);
}

void UdpResponder::receiveCommand(const SimDatagram &datagram)
{
    const QString text = withoutLineEnds(decodeWire(datagram.data));
    const Peer peer { datagram.peer, datagram.peerPort };
    const QString &password = m_module.state().udpPassword;
    // With no password set discovery is off; without the first test a datagram of bare line ends
    // would match. The password and the handshake are tested before the session, so even the
    // session's own peer cannot have them run as commands.
    if (!password.isEmpty() && text == password)
        discovery(datagram);
    else if (text.compare(HandshakeName, Qt::CaseInsensitive) == 0)
        handshake(peer);
    else if (m_session == peer)
        commands(datagram);
    else
        ++m_counters.ignored;
}

void UdpResponder::discovery(const SimDatagram &datagram)
{
    m_module.countCommand(DiscoveryName);
    // The latest discovery replaces an earlier one that is waiting for its handshake, but a
    // running session goes on until a handshake succeeds.
    m_handshakePeer = Peer { datagram.peer, datagram.peerPort };
    const ModuleState &state = m_module.state();
    const QString answer
        = QStringList { datagram.moduleAddress.toString(), state.staMac, state.moduleId }.join(
            u',');
    reply(UdpPort::Command, datagram, DiscoveryName, { encodeWire(answer) });
}

void UdpResponder::handshake(const Peer &peer)
{
    m_module.countCommand(HandshakeName);
    // Counted above even when refused. An accepted handshake uses up the discovery, replaces any
    // earlier session and sends no answer.
    if (m_handshakePeer != peer)
        return;
    m_handshakePeer.reset();
    m_session = peer;
    m_idleTimer->start();
}

void UdpResponder::commands(const SimDatagram &datagram)
{
    m_idleTimer->start();
    // The echo skips reply, so delays, garbage and dropped commands do not affect it, though
    // transmit may still drop it.
    if (m_module.echoes() && !m_module.faults().silent)
        transmit(UdpPort::Command, datagram, datagram.data);
    // "AT+WMODE\r\nAT+Z\r" splits into "AT+WMODE", "\nAT+Z" and an empty piece; the LF is removed
    // and the empty piece skipped.
    for (const QByteArray &line : datagram.data.split('\r')) {
        QByteArray command = line;
        command.replace('\n', QByteArray());
        if (!command.isEmpty())
            this->command(command, datagram);
        // AT+ENTM or AT+Z: the lines after it are not commands any more.
        if (m_session != Peer { datagram.peer, datagram.peerPort })
            return;
    }
}

void UdpResponder::command(const QByteArray &line, const SimDatagram &datagram)
{
    AtReply answer;
    QString name;
    // Measured in bytes after the line ends are removed. A line that is too long is not run, so
    // its name stays empty when the faults are looked up.
    if (line.size() > ModuleSimulator::MaxLineLength)
        answer.lines = QStringList { AtInterpreter::errorText(AtError::UnknownCommand) };
    else
        answer = m_module.runCommand(decodeWire(line), &name);
    // The reply is scheduled before the session ends or the module restarts, as both change state
    // that later steps depend on.
    reply(UdpPort::Command, datagram, name, udpReply(answer));
    switch (answer.after) {
    case AtReply::After::Stay:
        break;
    case AtReply::After::LeaveCommandMode:
        endSession();
        break;
    case AtReply::After::Restart:
        m_module.restart();
        break;
    }
}

void UdpResponder::receiveNetData(const SimDatagram &datagram)
{
    const QString text = withoutLineEnds(decodeWire(datagram.data));
    // Outside GPIO mode anything but the reset request is passed on as the original bytes, line
    // ends included.
    if (GpioInterpreter::commandName(text) != ResetName && !m_module.gpioMode()) {
        m_module.deliverNetworkData(datagram.data);
        return;
    }
    QString name;
    // No answer but a name means the text was recognised, so only one with neither counts as
    // ignored.
    const std::optional<QString> answer = m_module.runNetPortText(text, &name);
    if (answer)
        reply(UdpPort::NetData, datagram, name, { encodeWire(*answer) });
    else if (name.isEmpty())
        ++m_counters.ignored;
}

void UdpResponder::endSession()
{
    m_idleTimer->stop();
    m_session.reset();
    m_handshakePeer.reset();
}

void UdpResponder::reply(
    UdpPort port, const SimDatagram &to, const QString &command, QList<QByteArray> pieces)
{
    const SimFaults &faults = m_module.faults();
    if (faults.silent || faults.dropCommands.contains(command))
        return;
    // Garbage is a piece of its own, so it leaves as a separate datagram ahead of the answer.
    if (!faults.garbage.isEmpty())
        pieces.prepend(faults.garbage);
    SimDatagram target = to;
    target.data.clear();
    // The target is captured by value because pieces may be sent long after the incoming datagram
    // is gone.
    m_pacer.schedule(faults.delayFor(command), faults.paceFor(command), pieces,
        [this, port, target](const QByteArray &piece) { transmit(port, target, piece); });
}

void UdpResponder::transmit(UdpPort port, const SimDatagram &to, const QByteArray &bytes)
{
    const int every = m_module.faults().dropEvery;
    // With dropEvery at 3, attempts 3, 6 and 9 are lost. Both ports and the echo share the count,
    // which advances only while this fault is on; a dropped piece is not recorded.
    if (every > 0 && ++m_sendAttempts % every == 0) {
        ++m_counters.dropped;
        return;
    }
    SimDatagram datagram = to;
    datagram.data = bytes;
    ++m_counters.sent;
    record(Transcript::Direction::Sent, port, datagram);
    emit send(port, datagram);
}

void UdpResponder::record(
    Transcript::Direction direction, UdpPort port, const SimDatagram &datagram)
{
    m_module.transcript().record(Transcript::Entry(
        m_module.elapsedMs(), direction, datagram.data, portNumber(port), datagram.peerText()));
}

} // namespace zel
