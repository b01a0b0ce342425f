#pragma once

#include "config/atnames.h"

#include <QLatin1String>
#include <QString>

namespace zel {

// How the serial link is sending the session's pending command: the framing of its sends, how
// often it went out, the reply time-outs it may still take and those counted since the last
// START or read. Where the link itself stands (AT mode, closing, its deferred steps) is its
// state (Rs232Link::State). Main thread only, like the session.
struct CommandState
{
    // End marker handed to the port with every send of the pending command; empty: none.
    QString ExpectedReplyEnd;
    // Line mode with CR (true) or packet mode without it.
    bool SendWithCR = true;
    // How often the pending command has been sent.
    int RetryCount = 0;
    // Reply time-outs the pending command may still take; 1 makes the next one final.
    int ReplyState = 0;
    // Received serial lines are dropped (a stopped read, or a read over UDP).
    bool SerialInputMuted = false;
    // Reply time-outs counted since the last START or read start; the connection recovery and
    // the read stop reset it as well.
    int ReplyTimeoutCount = 0;
};

// What Timer2 does at its next tick (Rs232Link::DeferredStep()).
namespace DeferredSteps {
inline constexpr int SendA = 0; // second half of the AT escape
inline constexpr int QueueProbe = 1; // then ask "AT+"
inline constexpr int CloseLink = 3; // START pressed while the link is up
inline constexpr int CloseWindow = 4; // closing the window from AT mode
inline constexpr int QueueNtpServer = 7; // second step of the module clock refresh
} // namespace DeferredSteps

// The commands that move the module between transparent mode and AT command mode, and the two
// the link's time-outs and deferred steps treat apart.
namespace LinkCommands {
inline constexpr QLatin1String Escape = AtNames::Escape;
inline constexpr QLatin1String EscapeConfirm = AtNames::EscapeConfirm;
inline constexpr QLatin1String Probe = AtNames::Probe;
inline constexpr QLatin1String LeaveAtMode = AtNames::LeaveAtMode;
inline constexpr QLatin1String Restart = AtNames::Restart;
inline constexpr QLatin1String ReadLanguage = AtNames::Language;
inline constexpr QLatin1String NtpServer = AtNames::NtpServer;
} // namespace LinkCommands

} // namespace zel
