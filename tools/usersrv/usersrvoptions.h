#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace zel {

struct UsersrvOptions
{
    static constexpr int ExitOk = 0;
    static constexpr int ExitFailure = 1;

    QString usersFile;
    QString addUser; // non-empty: add or change this user in the file, then end
    bool minimalCost = false; // cheap verifiers, for throw-away test tables
    QString listen = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("0");
    QString serverName; // empty: the PC's host name
    QString udpPort = QStringLiteral("0"); // announced at login only
    QByteArray codePage = "windows-1250";
    bool relay = true;
    bool quiet = false; // no line per user frame
    bool timestamps = false;

    static std::optional<UsersrvOptions> parse(const QStringList &arguments, QString *error);
};

} // namespace zel
