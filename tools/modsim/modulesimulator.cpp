#include "modulesimulator.h"

#include "common/wirecodec.h"
#include "gpiointerpreter.h"

namespace zel {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
const QByteArray LineEnd("\r\n");
const QByteArray EntryToken("+++");

// One piece per line, each ending in CR LF; the empty line that ends the reply goes with the
// last one.
QList<QByteArray> serialReply(const QStringList &lines)
{
    // { "+ok" } becomes one piece, "+ok" CR LF CR LF. Without any lines a single piece with just
    // CR LF is left, so the list is never empty, which last() here and first() in reply() depend
    // on.
    QList<QByteArray> pieces;
    for (const QString &line : lines)
        pieces.append(encodeWire(line) + LineEnd);
    if (pieces.isEmpty())
        pieces.append(QByteArray());
    pieces.last() += LineEnd;
    return pieces;
}

// The transfer mode is read at start: AT+TMODE takes effect with the next restart.
bool runsGpioMode(const ModuleState &state)
{
    return state.transferMode == QLatin1StringView("pwm");
}

AtInterpreter::Clock clockOrSystem(AtInterpreter::Clock clock)
{
    if (clock)
        return clock;
    return [] {
        return QDateTime::currentDateTimeUtc();
    };
}

} // namespace

UartLine UartLine::of(const ModuleState &state)
{
    return { state.uartBaud, state.uartDataBits, state.uartStopBits, state.uartParity,
        state.uartFlowControl };
}

bool UartLine::reachedBy(const UartLine &host) const
{
    const auto same = [](const QString &mine, const QString &theirs) {
        return theirs.isEmpty() || mine.compare(theirs, Qt::CaseInsensitive) == 0;
    };
    return same(baud, host.baud) && same(dataBits, host.dataBits) && same(stopBits, host.stopBits)
        && same(parity, host.parity) && same(flowControl, host.flowControl);
}

ModuleSimulator::ModuleSimulator(const ModuleState &state, SimOptions options, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_factory(ModuleState::factoryDefaults())
    , m_faults(options.faults)
    , m_loopback(options.loopback)
    , m_interpreter(m_state, m_factory, clockOrSystem(std::move(options.clock)))
    , m_pacer(this)
    , m_confirmTimer(Scheduler::instance().createTimer())
    , m_restartTimer(Scheduler::instance().createTimer())
    , m_started(Scheduler::instance().now())
{
    m_confirmTimer->setSingleShot(true);
    m_confirmTimer->setInterval(ConfirmWindow);
    m_confirmTimer->setCallback([this] { setMode(Mode::Transparent); });
    m_restartTimer->setSingleShot(true);
    m_restartTimer->setInterval(RestartTime);
    m_restartTimer->setCallback([this] {
        m_interpreter.resetSession();
        setMode(Mode::Transparent);
        powerOn();
    });
    m_gpioMode = runsGpioMode(m_state);
    m_runningUart = UartLine::of(m_state);
}

ModuleSimulator::~ModuleSimulator() = default;

UartLine ModuleSimulator::runningUart() const
{
    return m_faults.uartAtRestart || m_strictBaud ? m_runningUart : UartLine::of(m_state);
}

bool ModuleSimulator::understandsHost() const
{
    if (!m_hostLine)
        return true;
    if (m_faults.uartAtRestart)
        return m_runningUart.reachedBy(*m_hostLine);
    // The strict baud rule looks at the rate only.
    return !m_strictBaud || m_runningUart.reachedBy(UartLine { m_hostLine->baud, {}, {}, {}, {} });
}

void ModuleSimulator::setErrorCommands(const QSet<QString> &names)
{
    // Names are matched by exact set lookup, hence the trimming and upper-casing here; setFaults()
    // takes its names as they are.
    m_faults.errorCommands.clear();
    for (const QString &name : names)
        m_faults.errorCommands.insert(name.trimmed().toUpper());
}

void ModuleSimulator::powerCycle()
{
    m_confirmTimer->stop();
    m_restartTimer->stop();
    m_heldPluses = 0;
    m_line.clear();
    m_lineTooLong = false;
    m_unplugSignalled = false;
    // Only the count that the unplug fault compares starts again; the other counters run on across
    // a power cycle.
    m_counters.commandLines = 0;
    // Replies still on their way belong to the module as it was before.
    m_pacer.cancel();
    m_interpreter.resetSession();
    setMode(Mode::Transparent);
    powerOn();
}

void ModuleSimulator::setState(const ModuleState &state)
{
    m_state = state;
    m_gpioMode = runsGpioMode(m_state);
    m_runningUart = UartLine::of(m_state);
}

void ModuleSimulator::powerOn()
{
    GpioInterpreter::powerOn(m_state);
    m_gpioMode = runsGpioMode(m_state);
    m_runningUart = UartLine::of(m_state);
    emit restarted();
}

void ModuleSimulator::restart()
{
    if (m_mode == Mode::Unplugged)
        return;
    // A restart can come from another link while the line waits for "a". Left running, the confirm
    // timer would switch to data mode too early: 2.5 s after "+++" it would cut the 1 s restart to
    // half.
    m_confirmTimer->stop();
    setMode(Mode::Restarting);
    m_restartTimer->start();
}

std::optional<QString> ModuleSimulator::runNetPortText(const QString &text, QString *name)
{
    *name = GpioInterpreter::commandName(text);
    if (name->isEmpty())
        return std::nullopt;
    ++m_counters.commands[*name];
    // Handled ahead of the error fault, so naming AT+RST there does not stop the restart.
    if (*name == QLatin1StringView("AT+RST")) {
        restart();
        return std::nullopt;
    }
    if (m_faults.errorCommands.contains(*name))
        return AtInterpreter::errorText(AtError::UnknownCommand);
    return GpioInterpreter(m_state).execute(text);
}

void ModuleSimulator::deliverNetworkData(const QByteArray &bytes)
{
    // Counted even when the mode or the silent fault keeps the bytes off the line.
    m_counters.dataBytes += bytes.size();
    if (m_mode == Mode::Transparent && !m_faults.silent && !bytes.isEmpty())
        transmit(bytes);
}

AtReply ModuleSimulator::runCommand(const QString &line, QString *name)
{
    *name = AtInterpreter::commandName(line);
    ++m_counters.commands[*name];
    if (m_faults.errorCommands.contains(*name))
        return { { AtInterpreter::errorText(AtError::UnknownCommand) }, AtReply::After::Stay };
    // The habit of keeping the value it had: the set line is acknowledged and changes nothing.
    if (m_faults.keepCommands.contains(*name) && line.contains(u'='))
        return { { m_faults.setAnswer.isEmpty() ? QStringLiteral("+ok") : m_faults.setAnswer },
            AtReply::After::Stay };
    const auto kept = m_faults.keptValues.constFind(*name);
    AtReply answer = m_interpreter.execute(line);
    const bool setLineDone
        = line.contains(u'=') && answer.lines == QStringList { QStringLiteral("+ok") };
    // Answered as the line sent deserves, stored as the fault says.
    if (setLineDone && kept != m_faults.keptValues.cend())
        m_interpreter.execute(*name + u'=' + *kept);
    if (setLineDone && !m_faults.setAnswer.isEmpty())
        answer.lines = QStringList { m_faults.setAnswer };
    return answer;
}

void ModuleSimulator::receive(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    m_counters.bytesReceived += bytes.size();
    m_transcript.record(elapsedMs(), Transcript::Direction::Received, bytes);
    // At other serial settings than its own the module reads only noise.
    if (!understandsHost()) {
        m_counters.bytesNotUnderstood += bytes.size();
        return;
    }
    // A command may switch the mode halfway through a chunk, so each part is taken in the
    // mode it arrives in.
    qsizetype at = 0;
    while (at < bytes.size()) {
        switch (m_mode) {
        case Mode::Transparent:
            at = consumeTransparent(bytes, at);
            break;
        case Mode::AwaitingConfirm:
            at = consumeConfirm(bytes, at);
            break;
        case Mode::Command:
            at = consumeCommand(bytes, at);
            break;
        case Mode::Restarting:
        case Mode::Unplugged:
            return;
        }
    }
}

qsizetype ModuleSimulator::consumeTransparent(const QByteArray &bytes, qsizetype from)
{
    QByteArray data;
    // A "+" that follows data in the same chunk came without the pause that sets the escape
    // apart from data, so it is data.
    bool afterData = false;
    qsizetype at = from;
    for (; at < bytes.size(); ++at) {
        // m_heldPluses outlives the call, so "+++" may arrive one byte at a time. "++x" turns into
        // three data bytes, and in "x+++" the pluses are all data; sent as a chunk of their own
        // after "x" they do open the confirm window.
        if (bytes[at] != '+' || afterData) {
            // Pluses that did not make up "+++" were data after all.
            data += QByteArray(m_heldPluses, '+') + bytes[at];
            m_heldPluses = 0;
            afterData = true;
            continue;
        }
        if (++m_heldPluses < EntryToken.size())
            continue;
        m_heldPluses = 0;
        ++at;
        ++m_counters.commands[QString::fromLatin1(EntryToken)];
        setMode(Mode::AwaitingConfirm);
        // The window runs from the token, not from the moment the answer leaves, so a reply delay
        // uses up part of it.
        m_confirmTimer->start();
        reply(QString::fromLatin1(EntryToken), { QByteArrayLiteral("a") });
        break;
    }
    m_counters.dataBytes += data.size();
    if (m_loopback && !m_faults.silent && !data.isEmpty())
        transmit(data);
    return at;
}

qsizetype ModuleSimulator::consumeConfirm(const QByteArray &bytes, qsizetype from)
{
    m_confirmTimer->stop();
    if (bytes[from] != 'a') {
        // Not the confirmation: the module stays in data mode and takes the byte as data.
        setMode(Mode::Transparent);
        // The byte is not consumed: receive() now hands it to consumeTransparent(), where a "+"
        // can begin a new token.
        return from;
    }
    ++m_counters.commands[QStringLiteral("a")];
    m_line.clear();
    m_lineTooLong = false;
    setMode(Mode::Command);
    reply(QStringLiteral("a"), serialReply({ QStringLiteral("+ok") }));
    return from + 1;
}

qsizetype ModuleSimulator::consumeCommand(const QByteArray &bytes, qsizetype from)
{
    // Decided once per call, so a command that switches the echo takes effect for the bytes of a
    // later call.
    const bool echo = (m_faults.echo || m_interpreter.echoOn()) && !m_faults.silent;
    qsizetype at = from;
    while (at < bytes.size() && m_mode == Mode::Command) {
        const char byte = bytes[at++];
        if (byte == CR) {
            // The echo of a line goes out before its reply.
            if (echo)
                transmit(bytes.mid(from, at - from));
            // from marks the first byte not yet echoed. It moves past the CR before the line runs,
            // so nothing is echoed twice if the mode changes.
            from = at;
            handleLine(std::exchange(m_line, {}));
        } else if (byte != LF && !m_lineTooLong) {
            // LF is skipped, so hosts may end lines in CR or CR LF. Once the 1025th byte makes a
            // line too long, the rest is dropped up to its CR, where handleLine() answers with an
            // error.
            m_line += byte;
            if (m_line.size() > MaxLineLength) {
                m_lineTooLong = true;
                m_line.clear();
            }
        }
    }
    if (echo && at > from)
        transmit(bytes.mid(from, at - from));
    return at;
}

void ModuleSimulator::handleLine(QByteArray line)
{
    // Entry tokens sent to a module that is already in command mode end up in front of the next
    // command; the module ignores them there.
    if (line.startsWith(EntryToken))
        line.remove(
            0, line.startsWith(EntryToken + 'a') ? EntryToken.size() + 1 : EntryToken.size());
    // An overlong line also arrives empty, but it still has to be answered; a bare CR or a lone
    // "+++" does not.
    if (line.isEmpty() && !m_lineTooLong)
        return;
    ++m_counters.commandLines;
    AtReply answer;
    QString name;
    if (std::exchange(m_lineTooLong, false)) {
        answer.lines = QStringList { AtInterpreter::errorText(AtError::UnknownCommand) };
    } else {
        answer = runCommand(decodeWire(line), &name);
    }
    finishCommand(name, answer);
}

void ModuleSimulator::finishCommand(const QString &name, const AtReply &answer)
{
    // Queued before the mode changes, so the answer to AT+Z or AT+ENTM still goes out.
    reply(name, serialReply(answer.lines));
    switch (answer.after) {
    case AtReply::After::Stay:
        break;
    case AtReply::After::LeaveCommandMode:
        setMode(Mode::Transparent);
        break;
    case AtReply::After::Restart:
        restart();
        break;
    }
    if (m_faults.unplugAfter > 0 && m_counters.commandLines >= m_faults.unplugAfter) {
        // The reply of the last command still leaves; then the line goes dead.
        m_restartTimer->stop();
        m_confirmTimer->stop();
        setMode(Mode::Unplugged);
        const Millis replyLeft = m_pacer.freeAt() - Scheduler::instance().now();
        if (replyLeft.count() <= 0) {
            unplug();
            return;
        }
        // If freeAt() is 200 ms ahead, input is ignored at once but unplugged() follows 200 ms
        // later. The generation check drops that call when the pacer has moved on in between, as
        // after a power cycle.
        Scheduler::instance().singleShot(replyLeft, this, [this, g = m_pacer.generation()] {
            if (g == m_pacer.generation())
                unplug();
        });
    }
}

void ModuleSimulator::reply(const QString &command, QList<QByteArray> pieces)
{
    if (m_faults.silent || m_faults.dropCommands.contains(command))
        return;
    pieces.first().prepend(m_faults.garbage);
    Millis pace = m_faults.paceFor(command);
    // Without a pace the reply goes out in one write, or in two halves when it is split.
    if (pace.count() <= 0) {
        const QByteArray whole = pieces.join();
        const qsizetype cut = whole.indexOf("\r\n") / 2;
        pieces = { whole };
        if (m_faults.splitPause.count() > 0 && cut > 0) {
            pieces = { whole.left(cut), whole.mid(cut) };
            pace = m_faults.splitPause;
        }
    }
    m_pacer.schedule(m_faults.delayFor(command), pace, pieces,
        [this](const QByteArray &piece) { transmit(piece); });
}

void ModuleSimulator::transmit(const QByteArray &bytes)
{
    // The test is on the signal having been given, not on Mode::Unplugged, because the last reply
    // is sent while that mode is already set.
    if (m_unplugSignalled)
        return;
    m_counters.bytesSent += bytes.size();
    m_transcript.record(elapsedMs(), Transcript::Direction::Sent, bytes);
    emit output(bytes);
}

void ModuleSimulator::unplug()
{
    if (m_unplugSignalled)
        return;
    // Set before the signal, so a slot that calls back in cannot send bytes or trigger it again.
    m_unplugSignalled = true;
    emit unplugged();
}

void ModuleSimulator::setMode(Mode mode)
{
    if (m_mode == mode)
        return;
    // Stored before the signal so that slots reading mode() see the new one; setting the same mode
    // again emits nothing.
    m_mode = mode;
    emit modeChanged(mode);
}

qint64 ModuleSimulator::elapsedMs() const
{
    return (Scheduler::instance().now() - m_started).count();
}

} // namespace zel
