#include "seriallink.h"

#include "clicore.h"
#include "components/tvxcomport.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "core/appcore.h"
#include "eventwait.h"
#include "link/modulecore.h"
#include "link/rs232link.h"

#include <QDeadlineTimer>
#include <QJsonObject>

namespace zel::cli {

namespace {

// "+++" unanswered, then the probe sent three times: the link gives AT mode up after this.
constexpr Millis AtModePatience { 9000 };
// A module restarting takes a few seconds before it hears "+++" again.
constexpr Millis RestartPatience { 20000 };
constexpr Millis LeavePatience { 3000 };

TParityBits parityOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'E':
        return prEven;
    case 'O':
        return prOdd;
    default:
        return prNone;
    }
}

} // namespace

SerialLink::SerialLink(CliCore &cli, const LinkOptions &options, Millis answerTimeout)
    : ModuleLink(cli, options, answerTimeout)
{
    TVxComPort &port = m_cli.port();
    connect(&port, &AbstractComPort::OnSendStr, this, [this](const QString &line) {
        QString sent = line;
        sent.remove(u'\r');
        emit lineSent(sent);
    });
    connect(&port, &AbstractComPort::OnRxString, this, [this](const QString &line) {
        QString received = line;
        received.remove(u'\r');
        received.remove(u'\n');
        emit lineReceived(received);
    });
    connect(&port, &AbstractComPort::OnComError, this, [this](int error, const QString &text) {
        m_portError = QStringLiteral("%1 (%2)").arg(text).arg(error);
    });
    connect(&port, &AbstractComPort::OnDisconnected, this, [this] { m_portClosed = true; });
}

SerialLink::~SerialLink() = default;

Rs232Link &SerialLink::link() const
{
    return m_cli.core().module().link();
}

ConfigSequencer &SerialLink::sequencer() const
{
    return m_cli.core().module().serialReader();
}

void SerialLink::applyFraming()
{
    TVxComPort &port = m_cli.port();
    port.setDataBits(m_options.framing.left(1));
    port.setParityBits(parityOf(m_options.framing.at(1)));
    port.setStopBits(m_options.framing.at(2) == u'2' ? sbTwoStopBits : sbOneStopBit);
}

Outcome SerialLink::openOnce(Millis patience)
{
    m_portError.clear();
    m_portClosed = false;
    applyFraming();
    link().btnStartClick(m_options.device, QString::number(m_options.baud));
    const bool inAtMode = runUntil(
        [this] { return link().InATMode() || m_portClosed || !m_cli.port().Active(); }, patience);
    if (inAtMode && link().InATMode())
        return Outcome::done();
    const QString where = QStringLiteral("%1 at %2 baud %3")
                              .arg(m_options.device)
                              .arg(m_options.baud)
                              .arg(m_options.framing);
    if (!m_portError.isEmpty() || m_portClosed || !m_cli.port().Active()) {
        closePort();
        return Outcome::failed(ExitStatus::Unreachable,
            QStringLiteral("cannot open %1: %2")
                .arg(m_options.device,
                    m_portError.isEmpty() ? QStringLiteral("the port closed") : m_portError));
    }
    closePort();
    return Outcome::failed(ExitStatus::Unreachable,
        QStringLiteral("no answer on %1: the module did not enter AT command mode").arg(where));
}

Outcome SerialLink::open()
{
    return openOnce(AtModePatience);
}

void SerialLink::closePort()
{
    // Closed at once rather than a second later by the window's deferred step.
    m_cli.port().setConnected(false);
    m_cli.port().setActive(false);
}

void SerialLink::close()
{
    if (link().InATMode()) {
        // The module is left in transparent mode, as the window's stop leaves it.
        link().requestTransparentMode();
        runUntil([this] { return !link().InATMode(); }, LeavePatience);
    }
    closePort();
}

Outcome SerialLink::restart()
{
    link().restartModule();
    if (!runUntil([this] { return !link().InATMode(); }, m_answerTimeout * 3))
        return Outcome::failed(ExitStatus::Unreachable, QStringLiteral("no answer to AT+Z"));
    closePort();
    return Outcome::done();
}

Outcome SerialLink::reachAgain(const LinkOptions &next, const ModuleIdentity &)
{
    m_options = next;
    const QDeadlineTimer deadline(RestartPatience.count());
    Outcome last;
    // A module still restarting hears nothing: START again until it answers or time is up.
    do {
        last = openOnce(
            std::min(AtModePatience, Millis(std::max<qint64>(deadline.remainingTime(), 1))));
        if (last.ok())
            return last;
    } while (!deadline.hasExpired() && last.reason.startsWith(QLatin1String("no answer")));
    return last;
}

std::optional<QStringList> SerialLink::exchange(const QString &command)
{
    QStringList lines;
    bool ended = false;
    const QMetaObject::Connection watch
        = connect(this, &ModuleLink::lineReceived, this, [&](const QString &line) {
              if (line == QLatin1String(AnswerEnd))
                  ended = true;
              else if (!ended && !line.isEmpty())
                  lines << line;
          });
    link().sendDirect(command, QLatin1String(AnswerEnd), true);
    runUntil([&] { return ended || m_portClosed; }, m_answerTimeout);
    disconnect(watch);
    if (!ended && lines.isEmpty())
        return std::nullopt;
    return lines;
}

ModuleIdentity SerialLink::identity() const
{
    const ModuleConfig &config = m_cli.core().config();
    return { config.text(Field::edWSMAC), config.text(Field::edModuleID),
        config.text(Field::edIPadr) };
}

QJsonObject SerialLink::describe() const
{
    return { { QStringLiteral("kind"), QStringLiteral("serial") },
        { QStringLiteral("device"), m_options.device }, { QStringLiteral("baud"), m_options.baud },
        { QStringLiteral("framing"), m_options.framing } };
}

} // namespace zel::cli
