#pragma once

#include <QString>
#include <QVector>

namespace zel {

// The one-click query buttons of the terminal tab: what each sends and with which end marker.
// All but the scan are direct sends in line mode; the end marker is what the serial component
// delivers as an extra line once the module's reply has gone quiet.
struct QuickCommand
{
    enum class Group { Common, Sta, Ap };
    enum class Kind {
        Direct, // SendStringEx at once, no pending command
        Scan, // queued with its resend and time-out rules
    };

    Group group;
    QString objectName;
    QString caption;
    QString hint;
    // The command; "%1" stands for the ping target or the GMT shift where they apply.
    QString command;
    QString endMarker;
    Kind kind = Kind::Direct;

    // The command as sent, with the ping target and GMT shift filled in.
    QString commandText(const QString &pingTarget, const QString &gmtShift) const;
    // The caption as shown, in the window's language (a command name stays as it is).
    QString shownCaption() const;
    // The hint as shown, in the window's language, with the ping target or GMT shift.
    QString hintText(const QString &pingTarget, const QString &gmtShift) const;
};

const QVector<QuickCommand> &quickCommands();

} // namespace zel
