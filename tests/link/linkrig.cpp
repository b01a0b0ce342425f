/*
 * Wires the link's signals to plain counters and lists, and brings the link into the states the
 * tests start from. A test picks a responder, starts the link and advances virtual time; the
 * traffic then runs between link and port through the scheduler. The functions in `modules` are
 * those responders.
 */
#include "linkrig.h"

using namespace std::chrono_literals;

LinkRig::LinkRig()
{
    // Lines and notes share one list, so a test sees them in the order they were emitted.
    QObject::connect(
        &link, &zel::Rs232Link::terminalLine, [this](const QString &text) { terminal << text; });
    QObject::connect(
        &link, &zel::Rs232Link::terminalNote, [this](const QString &text) { terminal << text; });
    QObject::connect(&link, &zel::Rs232Link::terminalCleared, [this] { ++terminalClears; });
    QObject::connect(&link, &zel::Rs232Link::activityTick, [this] { ++ticks; });
    QObject::connect(&link, &zel::Rs232Link::closeRequested, [this] { ++closeRequests; });
    QObject::connect(&link, &zel::Rs232Link::replyParserFailed,
        [this](const QString &text) { parserErrors << text; });
    QObject::connect(&link, &zel::Rs232Link::viewChanged, [this] { ++viewChanges; });
}

void LinkRig::start()
{
    // On an active link the same click acts as Stop, which the tests use too.
    link.btnStartClick(QStringLiteral("ttyFAKE0"), QStringLiteral("115200"));
}

bool LinkRig::enterAtMode()
{
    port.setResponder(modules::inAtMode);
    start();
    // With this responder "+++" goes unanswered and the probe leaves at about 2 s, well inside the
    // limit.
    if (!time.scheduler().advanceUntil([this] { return link.InATMode(); }, 5s))
        return false;
    port.clearSent();
    terminal.clear();
    return true;
}

void LinkRig::startReadWith(const QString &query)
{
    runAt(1);
    link.RS232SendString(query, QString(), true);
}

void LinkRig::runAt(int readStep, bool write)
{
    if (readStep <= 0)
        return;
    zel::SequenceRun &run
        = session.beginRun(write ? zel::SequenceRun::Mode::Write : zel::SequenceRun::Mode::Read,
            zel::SequenceRun::Channel::Serial, zel::ModuleSession::ReadList());
    QObject::connect(&run, &zel::SequenceRun::stepWanted, [this] { ++stepRequests; });
    QString line;
    // The lines taken are discarded, not sent. The loop also ends when takeLine returns false, so
    // the run may stop short of `readStep`.
    while (run.step() < readStep && run.takeLine(line)) { }
}

void LinkRig::usePacing(zel::SequencePacing pacing)
{
    settings.usePacing(pacing);
    link.beginAfresh();
}

namespace modules {

QStringList transparent(const FakeComPort::Sent &sent)
{
    if (sent.text == "+++")
        return { "a" };
    if (sent.text == "a")
        return { "+ok\r\n" };
    // This prefix covers the bare probe "AT+" as well as full commands.
    if (sent.text.startsWith("AT+"))
        return { "+ok" };
    return {};
}

QStringList inAtMode(const FakeComPort::Sent &sent)
{
    // The match is exact, so a command such as AT+ENTM gets no answer.
    return sent.text == "AT+" ? QStringList { "+ok" } : QStringList {};
}

QStringList refusesProbe(const FakeComPort::Sent &sent)
{
    return sent.text == "AT+" ? QStringList { "+ERR=-1" } : QStringList {};
}

} // namespace modules
