#pragma once

#include "atinterpreter.h"
#include "common/scheduler.h"
#include "modulestate.h"
#include "replypacer.h"
#include "simfaults.h"
#include "transcript.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <memory>
#include <optional>

namespace zel {

// The settings of a serial line as the module state spells them ("115200", "8", "1", "NONE",
// "NFC"); an empty value is one the link cannot tell (a pseudo-terminal keeps no parity).
struct UartLine
{
    QString baud;
    QString dataBits;
    QString stopBits;
    QString parity;
    QString flowControl;
    bool operator==(const UartLine &) const = default;

    static UartLine of(const ModuleState &state);
    // Whether a host at `host` reaches a UART at these settings: every setting the host's link
    // tells must be the same.
    bool reachedBy(const UartLine &host) const;
};

// How a ModuleSimulator starts.
struct SimOptions
{
    SimFaults faults;
    // In data mode every received byte is sent back.
    bool loopback = false;
    // The module's clock; the system's UTC time when empty.
    AtInterpreter::Clock clock;
};

// The module's side of the serial line, as pure logic: bytes go in through receive(), bytes come
// out through output(), and every wait runs on the program's Scheduler, so tests drive it in
// virtual time and the executable on the real clock. The command language itself is the
// AtInterpreter's; this class owns the line: the data mode, the entry into command mode, line
// framing, faults, counters and the transcript.
//
//                 "+++"                 "a"
//   Transparent --------> AwaitingConfirm ----> Command
//      ^    ^                 | 3 s or any        |  |
//      |    +-----------------+ other byte        |  | AT+Z, AT+RELD
//      |    +-------------- AT+ENTM --------------+  v
//      +------------------- 1 s --------------- Restarting
//
//   any mode --(unplug fault)--> Unplugged (until powerCycle())
class ModuleSimulator : public QObject
{
    Q_OBJECT

public:
    enum class Mode { Transparent, AwaitingConfirm, Command, Restarting, Unplugged };
    Q_ENUM(Mode)

    struct Counters
    {
        // Per command name ("AT+WMODE"); the entry tokens count as "+++" and "a".
        QMap<QString, int> commands;
        qint64 bytesReceived = 0;
        qint64 bytesSent = 0;
        // Bytes taken as data in transparent mode.
        qint64 dataBytes = 0;
        // Command lines handled in command mode (what the unplug fault counts).
        int commandLines = 0;
        // Bytes that came at serial settings other than the module's (the uartAtRestart habit,
        // the strict baud rule).
        qint64 bytesNotUnderstood = 0;
    };

    // How long the module waits for "a" after answering "+++".
    static constexpr Millis ConfirmWindow { 3000 };
    // How long a restart keeps the module deaf before it is back in data mode.
    static constexpr Millis RestartTime { 1000 };
    // Longest command line; a longer one is dropped and refused.
    static constexpr int MaxLineLength = 1024;

    explicit ModuleSimulator(const ModuleState &state = ModuleState::factoryDefaults(),
        SimOptions options = {}, QObject *parent = nullptr);
    ~ModuleSimulator() override;

    void receive(const QByteArray &bytes);
    // The settings the host's port uses now, when the link knows them (a pseudo-terminal does).
    void setHostLine(const std::optional<UartLine> &line) { m_hostLine = line; }
    // The serial settings the module's UART runs with: the state's at the last power-on or
    // restart (with the uartAtRestart habit; without it the state's at any moment).
    UartLine runningUart() const;
    // Whether the module understands what the host sends now.
    bool understandsHost() const;
    // The strict baud rule: a host at another rate than the module's UART (the rate at its last
    // start: a new one takes effect with the next restart) is line noise to the module: counted
    // and recorded, never understood, never answered.
    bool strictBaud() const { return m_strictBaud; }
    void setStrictBaud(bool strict) { m_strictBaud = strict; }

    Mode mode() const { return m_mode; }
    // Restarting or unplugged: nothing received reaches the module.
    bool isDeaf() const { return m_mode == Mode::Restarting || m_mode == Mode::Unplugged; }
    // Power off and on: data mode, nothing half received, the unplug fault re-armed.
    void powerCycle();
    // As AT+Z: deaf for RestartTime, then in data mode.
    void restart();

    // For the module's other links: one command line (without CR or LF) counted under its name,
    // refused when the error fault names it, otherwise run on the module's state. `name` gets
    // the command name. The caller frames and sends the reply and acts on its After.
    AtReply runCommand(const QString &line, QString *name);
    // The same for a text of the network data port: a GPIO or PWM text (GpioInterpreter) gets
    // its answer, the reset request "AT+RST?" restarts the module and gets none, any other text
    // is not a command (nothing, and `name` empty).
    std::optional<QString> runNetPortText(const QString &text, QString *name);
    // Counts a command of another link that runCommand() does not see (a discovery request).
    void countCommand(const QString &name) { ++m_counters.commands[name]; }
    // Every command received is sent straight back (the echo fault, or AT+ECHO=ON).
    bool echoes() const { return m_faults.echo || m_interpreter.echoOn(); }
    // Bytes from the network for the serial line: sent out when the line is in data mode.
    void deliverNetworkData(const QByteArray &bytes);
    // Milliseconds since the simulator started, as the transcript counts them.
    qint64 elapsedMs() const;

    const ModuleState &state() const { return m_state; }
    // The module as it runs now, outputs included (not a power-on: outputs keep the given
    // running settings); the GPIO mode follows the state's transfer mode.
    void setState(const ModuleState &state);
    // The network data port takes GPIO and PWM texts (AT+TMODE=pwm at the last start) instead of
    // passing data to the serial line.
    bool gpioMode() const { return m_gpioMode; }
    // What AT+RELD restores; AT+CFGTF replaces it with the running configuration.
    const ModuleState &factoryState() const { return m_factory; }
    void setFactoryState(const ModuleState &state) { m_factory = state; }

    const SimFaults &faults() const { return m_faults; }
    void setFaults(const SimFaults &faults) { m_faults = faults; }
    void setSilent(bool silent) { m_faults.silent = silent; }
    void setErrorCommands(const QSet<QString> &names);
    void setReplyDelay(Millis delay) { m_faults.replyDelay = delay; }
    void setGarbage(const QByteArray &garbage) { m_faults.garbage = garbage; }
    void setEcho(bool echo) { m_faults.echo = echo; }
    void setUnplugAfter(int commandLines) { m_faults.unplugAfter = commandLines; }
    bool loopback() const { return m_loopback; }
    void setLoopback(bool loopback) { m_loopback = loopback; }

    const Counters &counters() const { return m_counters; }
    int commandCount(const QString &name) const { return m_counters.commands.value(name); }
    Transcript &transcript() { return m_transcript; }
    const Transcript &transcript() const { return m_transcript; }

signals:
    void output(const QByteArray &bytes);
    // The unplug fault tripped; the module answers nothing from now on.
    void unplugged();
    void modeChanged(zel::ModuleSimulator::Mode mode);
    // Power came back (powerCycle) or a restart ended: the module runs its stored settings.
    void restarted();

private:
    qsizetype consumeTransparent(const QByteArray &bytes, qsizetype from);
    qsizetype consumeConfirm(const QByteArray &bytes, qsizetype from);
    qsizetype consumeCommand(const QByteArray &bytes, qsizetype from);
    void handleLine(QByteArray line);
    void finishCommand(const QString &name, const AtReply &reply);
    // Sends a reply to `command` line by line, with the delay and pace the faults give it.
    void reply(const QString &command, QList<QByteArray> pieces);
    void transmit(const QByteArray &bytes);
    void setMode(Mode mode);
    void unplug();
    void powerOn();

    ModuleState m_state;
    ModuleState m_factory;
    SimFaults m_faults;
    bool m_loopback = false;
    AtInterpreter m_interpreter;
    ReplyPacer m_pacer;
    Mode m_mode = Mode::Transparent;
    int m_heldPluses = 0;
    QByteArray m_line;
    bool m_lineTooLong = false;
    bool m_unplugSignalled = false;
    bool m_gpioMode = false;
    bool m_strictBaud = false;
    UartLine m_runningUart;
    std::optional<UartLine> m_hostLine;
    std::unique_ptr<Timer> m_confirmTimer;
    std::unique_ptr<Timer> m_restartTimer;
    Millis m_started;
    Counters m_counters;
    Transcript m_transcript;
};

} // namespace zel
