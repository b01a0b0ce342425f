#pragma once

#include "common/scheduler.h"

#include <QString>

namespace zel {

class CommandSender;
class ModuleSession;
class Rs232Link;

// What a reply time-out of the pending serial command does, in this order:
//   1. no "a" to the escape "+++": queue the probe "AT+" (the module may be in AT mode);
//   2. AT+ENTM sent while closing the window timed out: let the close go on;
//   3. otherwise count it (on the open run, unless the command's refusals were counted
//      already; ReplyTimeoutCount);
//   4. the second counted time-out on the first query of a read (its first AT+PLANG, not the
//      second one further down the list): escape again;
//   5. more than MaxCountedTimeouts: stop the running read;
//   6. the command's third time-out: give it up (" - TIMEOUT" line), or let the read move on;
//   7. otherwise send it again at the next tmrRetryAT tick.
// It works through the public operations of the link, its command sender and the session.
class ReplyTimeout
{
public:
    // All must outlive the rules.
    ReplyTimeout(
        Rs232Link &link, CommandSender &sender, ModuleSession &session, Scheduler &scheduler);

    // tmrTimeout elapsed (the timer is stopped already).
    void expire();
    // Stops a running read: "Reading stopped!" on the run, serial input muted while its dialog
    // stays open.
    void stopRead();

private:
    void recoverConnection(const QString &commandName);
    bool atFirstQueryOfRead() const;
    void finish();
    bool giveUp();

    Rs232Link &m_link;
    CommandSender &m_sender;
    ModuleSession &m_session;
    Scheduler &m_scheduler;
};

} // namespace zel
