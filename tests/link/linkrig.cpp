/*
 * Wires the link under test to recorders and supplies the scripted modules. Signals of the link
 * end up in plain lists and counters that tests read after moving virtual time on. The modules are
 * pure functions from a sent line to its replies, installed as the port's responder.
 */
#include "linkrig.h"

using namespace std::chrono_literals;

void RecordingProgress::IncError(const QString &commandName)
{
    ++errors;
    errorNames << commandName;
    errorsHidden = false;
}

void RecordingProgress::showRecovery()
{
    status = QStringLiteral("Attempt to solve connection problems ... ");
    errorsHidden = true;
    errors = 0;
}

void RecordingProgress::showStopped()
{
    status = QStringLiteral("Reading stopped!");
}

LinkRig::LinkRig()
{
    QObject::connect(
        &link, &zel::Rs232Link::terminalLine, [this](const QString &text) { terminal << text; });
    QObject::connect(&link, &zel::Rs232Link::terminalCleared, [this] { ++terminalClears; });
    QObject::connect(&link, &zel::Rs232Link::activityTick, [this] { ++ticks; });
    QObject::connect(&link, &zel::Rs232Link::closeRequested, [this] { ++closeRequests; });
    QObject::connect(&link, &zel::Rs232Link::replyParserFailed,
        [this](const QString &text) { parserErrors << text; });
    QObject::connect(&link, &zel::Rs232Link::viewChanged, [this] { ++viewChanges; });
    link.setProgressSink(&progress);
    // The recorder is open by default, but a rig begins without a dialog; startReadWith() opens
    // it.
    progress.open = false;
}

void LinkRig::start()
{
    link.btnStartClick(QStringLiteral("ttyFAKE0"), QStringLiteral("115200"));
}

bool LinkRig::enterAtMode()
{
    port.setResponder(modules::inAtMode);
    start();
    // This module ignores "+++", so the probe goes out only after the time-out, at 2500 ms from a
    // fresh start, well within the limit.
    if (!time.scheduler().advanceUntil([this] { return link.state().InATMode; }, 5s))
        return false;
    // Only the sent lines and the terminal are forgotten. The clock and the other counters run on,
    // so tests compare those with a value taken beforehand.
    port.clearSent();
    terminal.clear();
    return true;
}

void LinkRig::startReadWith(const QString &query)
{
    progress.open = true;
    session.ReadStep = 1;
    link.RS232SendString(query, QString(), true);
}

namespace modules {

QStringList transparent(const FakeComPort::Sent &sent)
{
    if (sent.text == "+++")
        return { "a" };
    if (sent.text == "a")
        return { "+ok\r\n" };
    // The prefix covers the bare probe "AT+" as well as full commands.
    if (sent.text.startsWith("AT+"))
        return { "+ok" };
    return {};
}

QStringList inAtMode(const FakeComPort::Sent &sent)
{
    // Matches the probe alone, so commands such as AT+ENTM stay unanswered and run into their
    // time-out.
    return sent.text == "AT+" ? QStringList { "+ok" } : QStringList {};
}

QStringList refusesProbe(const FakeComPort::Sent &sent)
{
    return sent.text == "AT+" ? QStringList { "+ERR=-1" } : QStringList {};
}

} // namespace modules
