/*
 * Runs the TCP user server as a console program and adds users to its file. start() loads the
 * users, installs the signal handlers and activates the server; from then on the server's signals
 * drive the output, one line on stdout per event, with errors on stderr. A signal from the system
 * leads to shutdown(), and both that and a failed listen end in finished(), which carries the exit
 * code. addUserToFile() works without a server and touches only the file.
 */
#include "usersrvapp.h"

#include "common/scheduler.h"
#include "common/unixsignals.h"
#include "components/tcpclientsession.h"
#include "components/tcpusertable.h"
#include "components/tvxtcpsrv.h"
#include "passwordprompt.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <csignal>
#include <cstdio>

namespace zel {

namespace {

// Time for the last bytes to the clients to leave before the program ends.
constexpr Millis GoDownTime { 500 };

// Data as one line: line breaks and other control characters shown as escapes.
QString printable(const QString &text)
{
    // Codes below 0x20 other than CR and LF become two hex digits: a tab (9) gives "9", padded to
    // "\x09". Backslashes pass unchanged, so the result is for reading and can't be turned back
    // reliably.
    QString out;
    for (const QChar c : text) {
        if (c == u'\r')
            out += u"\\r";
        else if (c == u'\n')
            out += u"\\n";
        else if (c.unicode() < 0x20)
            out += u"\\x"_qs + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        else
            out += c;
    }
    return out;
}

} // namespace

UsersrvApp::UsersrvApp(const UsersrvOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{ }

UsersrvApp::~UsersrvApp() = default;

bool UsersrvApp::start(QString *error)
{
    QStringList users;
    if (!TcpUserTable::readFile(m_options.usersFile, &users, error))
        return false;
    // Text in `error` after a successful read is only a warning: it is printed and the start goes
    // on.
    if (!error->isEmpty())
        std::fprintf(stderr, "zelwifi-usersrv: %s: %s\n", qPrintable(m_options.usersFile),
            qPrintable(*error));
    if (users.isEmpty())
        std::fprintf(stderr,
            "zelwifi-usersrv: no users in %s: every login is refused "
            "(add one with --add-user NAME)\n",
            qPrintable(m_options.usersFile));
    // The traces tell why a login was refused or a connection ended; on stderr unless quiet
    // or the user chose other rules.
    if (!m_options.quiet && qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("zel.network.debug=true"));

    // Installed before the server exists, so that a failure here returns before anything listens.
    m_signals = std::make_unique<UnixSignals>();
    if (!m_signals->install({ SIGINT, SIGTERM, SIGHUP })) {
        *error = QStringLiteral("cannot install the signal handlers");
        return false;
    }
    connect(m_signals.get(), &UnixSignals::received, this, [this] { shutdown(); });

    m_server = std::make_unique<TvxTCPSrv>();
    if (!m_options.serverName.isEmpty())
        m_server->setServerNAME(m_options.serverName);
    m_server->setTCPHostIP(m_options.listen);
    m_server->setPort(m_options.port);
    m_server->setUDPRxPort(m_options.udpPort);
    m_server->setTCPCodePage(m_options.codePage);
    m_server->setUsers(users);
    // Connected before setActive(), so that a status reported during activation is not missed.
    connect(m_server.get(), &TvxTCPSrv::OnTCPStatus, this, &UsersrvApp::onTcpStatus);
    connect(m_server.get(), &TvxTCPSrv::OnUpdateUsers, this, &UsersrvApp::onUpdateUsers);
    connect(m_server.get(), &TvxTCPSrv::OnUserRx, this, &UsersrvApp::onUserRx);
    m_server->setActive(true);
    // True doesn't yet mean that the port is open: a failed listen is reported through
    // onTcpStatus(), which emits finished().
    return true;
}

void UsersrvApp::onTcpStatus(bool active, int error, const QString &errorDesc)
{
    if (active) {
        // Prints the port the server reports, not the option's text.
        print(u"tcp %1 %2"_qs.arg(m_options.listen).arg(m_server->listeningPort()));
        m_announced = true;
        return;
    }
    if (error != 0) {
        std::fprintf(stderr, "zelwifi-usersrv: cannot listen on %s port %s: %s (%d)\n",
            qPrintable(m_options.listen), qPrintable(m_options.port), qPrintable(errorDesc), error);
        // The second report of the same failure changes nothing.
        if (!m_announced) {
            // The flag is also set by a successful listen, so an error after that is printed but
            // doesn't end the program.
            m_announced = true;
            emit finished(UsersrvOptions::ExitFailure);
        }
        return;
    }
    print(QStringLiteral("stopped"));
}

void UsersrvApp::onUpdateUsers(int userCount, TLoginStatus status, const QString &userName,
    const QString &userIP, TcpClientSession *userPtr)
{
    if (status == lsLogIN) {
        print(u"login %1 %2 pc \"%3\" (%4 connected)"_qs
                  .arg(userName, userIP, printable(userPtr ? userPtr->pcName() : QString()))
                  .arg(userCount));
        return;
    }
    // A user name of "*" selects the word "gone"; other names are shown as a logout.
    print(u"%1 %2 %3 (%4 connected)"_qs
              .arg(userName == u"*" ? u"gone"_qs : u"logout"_qs, userName, userIP)
              .arg(userCount));
}

void UsersrvApp::onUserRx(
    const QString &user, const QString &userIP, const QString &cmd, const QString &data)
{
    if (!m_options.quiet)
        print(u"rx %1 %2 %3 %4"_qs.arg(user, userIP, printable(cmd), printable(data)));
    // Quiet mode silences the lines on stdout but not the relaying.
    if (!m_options.relay)
        return;
    // The command names the addressee; it gets the sender's name in its place.
    if (m_server->UsersOnLine().contains(cmd)) {
        // If ann sends the command "bob" with data "hi" while bob is online, bob receives the
        // command "ann" with "hi".
        m_server->SendToUserBuffered(cmd, user, data);
        if (!m_options.quiet)
            print(u"relay %1 -> %2"_qs.arg(user, cmd));
    }
}

void UsersrvApp::shutdown()
{
    if (!m_server)
        return;
    // The server goes down first; finished() follows after GoDownTime, because the event loop must
    // keep running for the last bytes to leave.
    m_server->ServerDown();
    Scheduler::instance().singleShot(
        GoDownTime, this, [this] { emit finished(UsersrvOptions::ExitOk); });
}

void UsersrvApp::print(const QString &line) const
{
    if (m_options.timestamps) {
        // Taken from the steady clock behind QDeadlineTimer, so the stamps serve to measure
        // intervals and are not the time of day. 1234567890 ns prints as 1.234567.
        const qint64 ns = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
        std::printf("%lld.%06lld ", ns / 1000000000, (ns % 1000000000) / 1000);
    }
    std::printf("%s\n", line.toLocal8Bit().constData());
    // Stdout is block-buffered when it goes to a pipe or file; without the flush a reader there
    // would see the lines late.
    std::fflush(stdout);
}

bool addUserToFile(const UsersrvOptions &options, QString *error)
{
    const QString name = options.addUser;
    if (!TcpUserTable::isValidName(name)) {
        *error = u"not a user name: \""_qs + name
            + u"\" (no \"^\", quotes, line breaks or spaces at its ends)"_qs;
        return false;
    }
    QStringList entries;
    // A missing file just means an empty list, so the first user creates it. One that exists but
    // can't be read stops here, before the write below could replace its entries.
    if (QFileInfo::exists(options.usersFile)
        && !TcpUserTable::readFile(options.usersFile, &entries, error))
        return false;
    // Both prompts run before either answer is checked, so piped input has to supply the password
    // on two lines.
    const std::optional<QString> password = readPassword("Password: ");
    const std::optional<QString> again = readPassword("Password again: ");
    if (!password || !again || password->isEmpty()) {
        *error = QStringLiteral("no password given");
        return false;
    }
    if (*password != *again) {
        *error = QStringLiteral("the passwords differ");
        return false;
    }
    const QString verifier = TcpUserTable::makeVerifier(*password,
        options.minimalCost ? TcpUserTable::Cost::Minimal : TcpUserTable::Cost::Interactive);
    if (verifier.isEmpty()) {
        *error = QStringLiteral("cannot make a password verifier (out of memory?)");
        return false;
    }
    // The entries already read go in first, since writeFile() gets the whole table and not just
    // the new user.
    TcpUserTable table;
    table.setEntries(entries);
    table.setUser(name, verifier);
    return TcpUserTable::writeFile(options.usersFile, table.entries(), error);
}

} // namespace zel
