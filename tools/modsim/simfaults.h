#pragma once

#include "common/scheduler.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <optional>

namespace zel {

// The failure modes of the simulated module. All of them can be chosen at start and changed at
// run time.
//
// JSON form (every key optional; a key left out keeps the value it had):
//   { "silent": false, "errorCommands": ["AT+WMODE"], "delayMs": 0, "garbage": "\u00ff#~\r\n",
//     "echo": false, "unplugAfter": 0, "commandDelayMs": {"AT+WSCAN": 1200}, "paceMs": 0,
//     "commandPaceMs": {"AT+WSCAN": 100}, "dropCommands": ["AT+WMODE"], "dropEvery": 0,
//     "keepValues": {"AT+WSSSID": "Stubborn"}, "setAnswer": "+ok=", "splitMs": 0,
//     "keepCommands": ["AT+WSSSID"], "uartAtRestart": false }
// "garbage" is either a string, whose characters U+0000..U+00FF are the bytes, or true for the
// default pattern, or false/"" for none.
struct SimFaults
{
    // Answers nothing at all, not even "a" to "+++".
    bool silent = false;
    // Command names (upper case, as "AT+WMODE") that are answered "+ERR=-1" whatever follows.
    QSet<QString> errorCommands;
    // Every reply leaves this long after the command that caused it...
    Millis replyDelay { 0 };
    // ...unless its command name (upper case) has a time of its own: a module scans for seconds
    // but answers a query at once.
    QMap<QString, Millis> commandDelays;
    // Between two lines of one reply (a long scan list trickles out); per command name likewise.
    Millis linePace { 0 };
    QMap<QString, Millis> commandPaces;
    // Sent in front of every reply, so it sits between two replies on the line.
    QByteArray garbage;
    // In command mode every received byte is sent straight back.
    bool echo = false;
    // After answering this many command lines the module is unplugged; 0 never.
    int unplugAfter = 0;
    // Command names (upper case) that are carried out but whose replies are lost on the way.
    QSet<QString> dropCommands;
    // Over UDP every n-th datagram the module sends is lost; 0 none.
    int dropEvery = 0;
    // Command names (upper case) whose set form is answered "+ok" but stores these arguments
    // instead of the ones sent: a module that keeps another value than it was given.
    QMap<QString, QString> keptValues;
    // What a set line that worked is answered with instead of "+ok" (some modules say "+ok=");
    // empty: "+ok".
    QString setAnswer;
    // Over the serial line a reply that would leave in one write arrives in two pieces this far
    // apart, cut in the middle of its first line; 0 never.
    Millis splitPause { 0 };
    // Habits of real modules. Command names (upper case) whose set lines are answered "+ok"
    // while the module keeps the value it had: a write that is not verified looks done.
    QSet<QString> keepCommands;
    // The serial settings set by AT+UART take effect at the next restart, and from then on the
    // module understands only a line with exactly those settings (what the host's port uses is
    // known to a pseudo-terminal and to the simulated port; a host whose settings are unknown is
    // understood).
    bool uartAtRestart = false;

    bool operator==(const SimFaults &) const = default;

    static QByteArray defaultGarbage();

    Millis delayFor(const QString &command) const
    {
        return commandDelays.value(command, replyDelay);
    }
    Millis paceFor(const QString &command) const { return commandPaces.value(command, linePace); }

    QJsonObject toJson() const;
    // Applies the keys of `json` on top of `base`.
    static std::optional<SimFaults> fromJson(
        const QJsonObject &json, const SimFaults &base, QString *error = nullptr);
    static std::optional<SimFaults> loadFile(
        const QString &path, const SimFaults &base, QString *error = nullptr);
};

} // namespace zel
