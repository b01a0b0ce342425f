#pragma once

#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "fakecomport.h"
#include "link/closequery.h"
#include "link/escapemessages.h"
#include "link/rs232link.h"
#include "memorysettings.h"
#include "runrecorder.h"
#include "testenvironment.h"

#include <QStringList>

// Virtual time, a scripted port and the link under test, with the window's side recorded.
struct LinkRig
{
    LinkRig();

    // START with the default port and baud texts.
    void start();
    // Brings a module that is already in AT mode up to confirmed AT mode, then forgets the
    // traffic so far.
    [[nodiscard]] bool enterAtMode();
    void advance(zel::Millis span) { time.advanceBy(span); }
    qint64 now() const { return time.now().count(); }
    // Queues a read query as a running serial read would, with its run open.
    void startReadWith(const QString &query);
    // A serial read (or with `write` a write) runs, at `readStep` of the read list (0: none).
    void runAt(int readStep, bool write = false);
    // The pacing of the link's sequences from now on, as the settings would give it.
    void usePacing(zel::SequencePacing pacing);

    zel::test::VirtualTime time; // first: the link's timers die before it
    FakeComPort port;
    zel::test::MemorySettings settings;
    zel::ModuleSession session;
    zel::Rs232Link link { port, session, time.scheduler(), settings };
    // The window's close query and the escape messages, beside the link as the core has them.
    zel::CloseQuery closeQuery { link };
    zel::EscapeMessages messages { link, time.scheduler() };
    RunRecorder progress { session };

    QStringList terminal;
    int terminalClears = 0;
    int ticks = 0;
    int closeRequests = 0;
    QStringList parserErrors;
    int viewChanges = 0;
    // The next steps the runs asked their sequencer for.
    int stepRequests = 0;
};

// Scripted modules.
namespace modules {
// In transparent mode: answers the escape, then AT commands.
QStringList transparent(const FakeComPort::Sent &sent);
// Already in AT mode: ignores the escape, answers the probe.
QStringList inAtMode(const FakeComPort::Sent &sent);
// Refuses the probe.
QStringList refusesProbe(const FakeComPort::Sent &sent);
} // namespace modules
