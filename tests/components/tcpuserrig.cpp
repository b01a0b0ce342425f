#include "tcpuserrig.h"

#include <QHostAddress>
#include <QTest>

namespace zel::test {

TcpUserClient::TcpUserClient(quint16 port, QObject *parent)
    : QObject(parent)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, &TcpUserClient::readFrames);
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] { m_closed = true; });
    m_socket.connectToHost(QHostAddress::LocalHost, port);
    m_socket.waitForConnected(10000);
}

void TcpUserClient::send(bool system, const QString &command, const QString &data)
{
    // What clients send ends with the receive terminator, whatever the page.
    QByteArray frame = m_codec.encode(system, command, data);
    frame.chop(TcpFrames::ReceiveTerminator.size());
    sendRaw(frame + TcpFrames::ReceiveTerminator.toByteArray());
}

void TcpUserClient::sendRaw(const QByteArray &bytes)
{
    m_socket.write(bytes);
    m_socket.flush();
}

void TcpUserClient::login(const QString &user, const QString &password, const QString &pc)
{
    send(true, TcpFrames::Login, user + u'^' + password + u'^' + pc);
}

void TcpUserClient::stopReading()
{
    // The smallest receive window the system allows, and nothing taken from it.
    m_socket.setReadBufferSize(1);
    m_socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 1);
    disconnect(&m_socket, &QTcpSocket::readyRead, this, nullptr);
}

QList<TcpFrame> TcpUserClient::framesOf(const QString &command) const
{
    QList<TcpFrame> list;
    for (const TcpFrame &frame : m_frames) {
        if (frame.command == command)
            list << frame;
    }
    return list;
}

int TcpUserClient::indexOf(const QString &command) const
{
    for (qsizetype i = 0; i < m_frames.size(); ++i) {
        if (m_frames.at(i).command == command)
            return int(i);
    }
    return -1;
}

QString TcpUserClient::lastData(const QString &command) const
{
    const QList<TcpFrame> list = framesOf(command);
    return list.isEmpty() ? QString() : list.last().data;
}

void TcpUserClient::readFrames()
{
    m_reader.append(m_socket.readAll());
    while (const std::optional<QByteArray> frame = m_reader.next())
        m_frames << m_codec.decode(*frame);
}

TcpServerRig::TcpServerRig(Scheduler &scheduler, bool start)
    : server(nullptr, scheduler)
    , status(&server, &TvxTCPSrv::OnTCPStatus)
    , updates(&server, &TvxTCPSrv::OnUpdateUsers)
    , userRx(&server, &TvxTCPSrv::OnUserRx)
{
    server.setTCPHostIP(QStringLiteral("127.0.0.1"));
    server.setServerNAME(QStringLiteral("VXi7"));
    server.setUDPRxPort(QStringLiteral("9876"));
    server.setUsers(users());
    if (start)
        server.setActive(true);
}

TcpServerRig::~TcpServerRig() = default;

const QStringList &TcpServerRig::users()
{
    static const QStringList table = [] {
        TcpUserTable made;
        const auto add = [&made](const QString &name, const QString &password) {
            made.setUser(name, TcpUserTable::makeVerifier(password, TcpUserTable::Cost::Minimal));
        };
        add(QStringLiteral("alice"), QStringLiteral("wonderland"));
        add(QStringLiteral("bob"), QStringLiteral("builder"));
        add(QString::fromUtf16(u"\u017baneta"), QString::fromUtf16(u"has\u0142o"));
        for (int i = 1; i <= 20; ++i) {
            const QString n = QString::number(i).rightJustified(2, u'0');
            add(u"user"_qs + n, u"pw"_qs + n);
        }
        return made.entries();
    }();
    return table;
}

std::unique_ptr<TcpUserClient> TcpServerRig::connect()
{
    return std::make_unique<TcpUserClient>(server.listeningPort());
}

std::unique_ptr<TcpUserClient> TcpServerRig::loggedIn(const QString &user, const QString &password)
{
    auto client = connect();
    client->login(user, password);
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(client->countOf(TcpFrames::UsersList) > 0, 20000);
    }();
    return client;
}

int TcpServerRig::logins() const
{
    int count = 0;
    for (const QList<QVariant> &event : updates)
        count += event.at(1).toInt() == lsLogIN;
    return count;
}

int TcpServerRig::logouts() const
{
    return int(updates.size()) - logins();
}

QString TcpServerRig::lastLogoutName() const
{
    for (qsizetype i = updates.size() - 1; i >= 0; --i) {
        if (updates.at(i).at(1).toInt() == lsLogOUT)
            return updates.at(i).at(2).toString();
    }
    return {};
}

} // namespace zel::test
