#pragma once

#include <QObject>
#include <QString>

namespace zel {

class Rs232Link;
struct ReplyContext;

// The module's restarts as the serial link sees them. Those it sends itself (AT+Z, and AT+RELD,
// which restarts the module with its factory settings) while in AT mode are reported, so that
// the other link can end its own session with the module; one sent over the other link ends AT
// mode here, with a line in the terminal that says why and how to get back. Whether both links
// reach the same module is the core's to judge: for that the module on this port is known by
// the STA MAC address it gave over this port (its answer to AT+WSMAC), until the port closes.
class SerialRestarts : public QObject
{
    Q_OBJECT

public:
    // Wraps the link's AT+WSMAC reply row: install the configuration rows before.
    explicit SerialRestarts(Rs232Link &link, QObject *parent = nullptr);
    ~SerialRestarts() override;

    // As canonicalMac() writes it; empty while the module on this port has not said.
    QString moduleMac() const { return m_mac; }

    // The module was restarted over UDP by `command` sent to `address`, so it has left AT mode
    // here too: the command waiting for an answer gets none, a read or write over this link
    // stops, and the terminal and the status bar say why. False, and nothing changes, unless
    // the link was in AT mode.
    bool restartedOverUdp(const QString &command, const QString &address);

signals:
    // A restart went out over this port in AT mode: `command` is "AT+Z" or "AT+RELD", `mac`
    // the module's as moduleMac() says.
    void restartSent(const QString &mac, const QString &command);

private:
    void learnMac(const ReplyContext &reply);
    void sent(const QString &line);

    Rs232Link &m_link;
    QString m_mac;
};

} // namespace zel
