#pragma once

#include "atsettings.h"
#include "modulestate.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace zel {

// The answer of the module to one command line, independent of the link it came over.
struct AtReply
{
    enum class After {
        Stay, // remain in command mode
        LeaveCommandMode, // back to transparent data mode (AT+ENTM)
        Restart, // reboot, then transparent data mode (AT+Z, AT+RELD)
    };

    // The reply's lines without terminators, in order; an empty line separates two parts
    // (AT+RELD answers "+ok", then "rebooting..."). The serial link ends each line with CR LF
    // and the whole reply with one more CR LF.
    QStringList lines;
    After after = After::Stay;
    // A listing (AT+WSCAN): the second line is a column header and each line after it one entry.
    // Over UDP the first two lines share a datagram, each entry has one of its own and an empty
    // datagram ends the list.
    bool listing = false;
};

// The module's command language: takes one command line (without CR or LF), answers it and
// changes the module's state. It knows nothing of the link, so the serial side and a UDP side
// share it.
class AtInterpreter
{
public:
    using Clock = std::function<QDateTime()>; // the module's clock, in UTC

    AtInterpreter(ModuleState &state, ModuleState &factory, Clock clock);

    AtReply execute(const QString &line);

    // The name a command line is counted and dispatched under: the text before "=" and "?",
    // trimmed of blanks, in upper case ("at+wmode=STA" gives "AT+WMODE").
    static QString commandName(const QString &line);
    static QString errorText(AtError error);

    // "AT+ECHO=ON" makes the module echo what it receives until it restarts.
    bool echoOn() const { return m_echo; }
    // Forgets what lives only until a restart.
    void resetSession() { m_echo = false; }

private:
    struct Command
    {
        QString name;
        bool hasArguments = false;
        QString arguments;
    };
    using Handler = AtReply (AtInterpreter::*)(const Command &);

    AtReply probe(const Command &command);
    AtReply leaveCommandMode(const Command &command);
    AtReply restart(const Command &command);
    AtReply reload(const Command &command);
    AtReply scan(const Command &command);
    AtReply clientList(const Command &command);
    AtReply linkQuality(const Command &command);
    AtReply ntpTime(const Command &command);
    AtReply gmtTime(const Command &command);
    AtReply ping(const Command &command);
    AtReply echo(const Command &command);
    AtReply firmware(const Command &command);
    AtReply upgradeStart(const Command &command);
    AtReply storeFactory(const Command &command);
    AtReply setting(const AtSetting &setting, const Command &command);

    static const QHash<QString, Handler> &handlers();

    ModuleState &m_state;
    ModuleState &m_factory;
    Clock m_clock;
    bool m_echo = false;
};

} // namespace zel
