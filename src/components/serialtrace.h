#pragma once

#include "components/comsettings.h"

#include <QString>

namespace zel {

// The serial worker's trace in the "zel.serial" category (off by default): the port opened with
// its settings or closed and why, errors, and each line sent or received in a length-limited
// form. Lines that carry a password are shown with their argument elided: set lines of the
// commands in secretCommands() and their echo; and every line that arrives after one of those
// commands (query or set) was sent, until the next line is sent, since the reply to a query
// carries the password. Worker thread only.
class SerialTrace
{
public:
    // Longer lines are cut to this many characters, followed by their full length.
    static constexpr qsizetype MaxShown = 80;

    void opened(const ComSettings &settings);
    // `what`: "did not open", "refused its settings".
    void openFailed(const QString &port, const char *what) const;
    // The port last opened was closed.
    void closed(const char *reason) const;
    void error(int code, const QString &text) const;
    void sent(const QString &line);
    void received(const QString &line) const;

    // The commands whose argument (and reply) is a password: AT+WSKEY, AT+WAKEY, AT+WEBU and
    // AT+ASWD (the UDP password).
    static const QStringList &secretCommands();
    // The line names one of secretCommands(): the text before its first "=" and, of that, before
    // its first "?", compared case-insensitively, blanks around it ignored.
    static bool carriesSecret(const QString &line);
    // A set line of a secret command: carriesSecret() with a "=".
    static bool hasSecretArgument(const QString &line);
    // The line as traced: what follows the first "=" elided where the line carries a secret
    // (the whole line when it has no "="), then cut to MaxShown.
    static QString shown(const QString &line, bool secret);

private:
    QString m_port;
    bool m_secretReplyDue = false;
};

} // namespace zel
