#pragma once

#include "components/tcpuserserver.h"
#include "usersrvoptions.h"

#include <QObject>
#include <memory>

namespace zel {

class TvxTCPSrv;
class UnixSignals;

// Runs the server component's TCP side with a users file, prints one line per event on stdout
// (flushed at once, for scripts that follow it) and relays frames from user to user.
class UsersrvApp : public QObject
{
    Q_OBJECT

public:
    explicit UsersrvApp(const UsersrvOptions &options, QObject *parent = nullptr);
    ~UsersrvApp() override;

    bool start(QString *error);

signals:
    void finished(int exitCode);

private:
    void onTcpStatus(bool active, int error, const QString &errorDesc);
    void onUpdateUsers(int userCount, TLoginStatus status, const QString &userName,
        const QString &userIP, TcpClientSession *userPtr);
    void onUserRx(
        const QString &user, const QString &userIP, const QString &cmd, const QString &data);
    void shutdown();
    void print(const QString &line) const;

    UsersrvOptions m_options;
    std::unique_ptr<TvxTCPSrv> m_server;
    std::unique_ptr<UnixSignals> m_signals;
    bool m_announced = false;
};

// Adds options.addUser to the users file (or gives it a new password), asking the password
// twice. False with a reason.
bool addUserToFile(const UsersrvOptions &options, QString *error);

} // namespace zel
