#pragma once

#include "common/scheduler.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

namespace zel {

class GpioAnswerWatch;
class TvxTCPSrv;
class UdpLink;

// The selected module's three outputs (GPIO 11, 12, 18): on/off, read back, PWM duty at a common
// frequency, and the AT commands that switch its firmware into and out of PWM mode. The output
// texts go to the module's network port (the Net Port), the AT commands to its command port.
class GpioPwmControl : public QObject
{
    Q_OBJECT

public:
    // A drag sends at most one PWM command per output per this much stillness.
    static constexpr Millis PwmDebounce { 10 };

    GpioPwmControl(
        TvxTCPSrv &server, UdpLink &link, Scheduler &scheduler, QObject *parent = nullptr);
    ~GpioPwmControl() override;

    // Where the output texts go: the Active IP field and the Net Port field as typed.
    void setTargetAddress(const QString &address) { m_address = address.trimmed(); }
    QString targetAddress() const { return m_address; }
    void setNetPort(const QString &port) { m_netPort = port; }
    QString netPort() const { return m_netPort; }
    bool hasNetPort() const;

    // SendGpioOut: false, and nothing sent, when the Net Port is empty.
    bool SendGpioOut(int output, bool on);
    // "read all": the next three datagrams are the states of 11, 12 and 18 (an acknowledgement
    // of an earlier output command is none of them).
    void readAll();
    int GpioReadBackIndex() const { return m_readBackIndex; }
    void cancelReadBack();
    struct ReadBack
    {
        int boxIndex; // 0, 1, 2 for GPIO 11, 12, 18
        bool high;
    };
    // A datagram while a read-back waits: the state it gives, and the read-back moves on.
    std::optional<ReadBack> takeReadBack(const QString &text);
    // A datagram from the module's Net Port: the answer watch hears it, and while a read-back
    // waits it may be the state of the next output.
    std::optional<ReadBack> takeNetPortAnswer(const QString &text);
    // What the module's answers (or its silence) say of its mode.
    GpioAnswerWatch &answers() const { return *m_answers; }
    // The two "save state" buttons. The PWM one first sends what still waits, so that the
    // module stores what the sliders show.
    void saveGpioState();
    void savePwmState();

    // A slider moved: the PWM command waits 10 ms for the sliders to rest, then the latest
    // command of every output that moved goes out, in the outputs' order. Returns the
    // percentage its label shows.
    int sliderMoved(int output, int position, bool reversePhase, int frequencyIndex);
    // The commands still waiting, in the outputs' order.
    QStringList PendingPwmCommands() const;

    // "Switch ON" / "Switch OFF".
    void switchOn();
    void switchOff();

signals:
    // The PWM command went out (Label74 shows it).
    void pwmSent(const QString &command);

private:
    void sendToNetPort(const QString &text);
    // Sent to the Net Port, and its acknowledgement `ack` waited for; false when the Net Port is
    // empty (and the notice says that nothing reached the module).
    bool sendAndAwait(const QString &text, const char *ack, int boxIndex = -1, bool before = false);
    void switched(bool on);
    void tmrGpioPWMTimer();
    static int slotOf(int output);

    TvxTCPSrv &m_server;
    UdpLink &m_link;
    std::unique_ptr<Timer> m_tmrGpioPWM;
    std::unique_ptr<GpioAnswerWatch> m_answers;
    QString m_address;
    QString m_netPort;
    // The waiting command of GPIO 11, 12 and 18; empty when none waits.
    std::array<QString, 3> m_pendingPwm;
    int m_readBackIndex = 0;
};

} // namespace zel
