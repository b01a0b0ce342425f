#pragma once

#include "common/scheduler.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <memory>

namespace zel {

// What the GPIO page says about the module and its outputs; Kind::None says nothing.
struct GpioNotice
{
    enum class Kind {
        None,
        Switching, // "Switch ON" or "Switch OFF" went out: the module restarts
        NoLink, // they went out with no link open, so the module does not take them
        NoNetPort, // nothing was sent: the Net Port is empty
        NoAnswer, // an output command was not answered
        NotGpioMode, // the module answered with something else than GPIO OK / PWM OK
        Refused, // GPIO ERROR / PWM ERROR
        ReadAllUnanswered, // "read all" was not answered
    };
    Kind kind = Kind::None;
    QString text;

    bool warning() const { return kind != Kind::None && kind != Kind::Switching; }
    friend bool operator==(const GpioNotice &, const GpioNotice &) = default;
};

// Waits for the module's answers to the output commands on its Net Port. A module in GPIO mode
// answers every one ("GPIO OK", "PWM OK", or a state to "gpio N get"); one in its serial mode
// passes them on to its serial side as data and answers nothing, so that a box would tick while
// the output stays as it was. Silence for AnswerWait, an answer of another kind or a refusal
// become a notice that says so, and the boxes the module did not take show their state again.
class GpioAnswerWatch : public QObject
{
    Q_OBJECT

public:
    // The module answers at once; this allows for a busy network.
    static constexpr Millis AnswerWait { 2000 };
    // A drag of a slider sends many commands: only the latest so many are waited for.
    static constexpr int MaxAwaited = 64;

    explicit GpioAnswerWatch(Scheduler &scheduler, QObject *parent = nullptr);
    ~GpioAnswerWatch() override;

    // `command` went out and wants `ack` ("GPIO OK" or "PWM OK"). `boxIndex` (0..2 for GPIO 11,
    // 12, 18; -1 for none) is the box it set, `before` that box's state before the click.
    void awaitAck(
        const QString &command, const QString &ack, int boxIndex = -1, bool before = false);
    // "read all" went out: three states are due, until readBackDone().
    void awaitStates();
    void readBackDone();
    // `text` from the Net Port answers an output command waited for (an acknowledgement, or a
    // refusal while one is due), so the read-back must not take it for a state.
    bool answersACommand(const QString &text) const;
    // A datagram from the module's Net Port; `stateDue` when the read-back takes it as a state.
    void heard(const QString &text, bool stateDue);
    // "Switch ON" / "Switch OFF" went out (`linkOpen`: the module takes AT commands): nothing is
    // waited for any more, and the notice says what comes.
    void switched(bool on, bool linkOpen);
    // A command was not sent: the Net Port is empty.
    void notSent();
    const GpioNotice &notice() const { return m_notice; }
    // An answer is still due.
    bool waiting() const { return !m_awaited.isEmpty() || m_statesDue; }

signals:
    void noticeChanged(const zel::GpioNotice &notice);
    // The module did not take what the box at `index` asked: it shows `state` again.
    void boxRestored(int index, bool state);
    // "read all" got no answer: the read-back is over.
    void readBackUnanswered();

private:
    struct Awaited
    {
        QString command;
        QString ack;
        int boxIndex;
        bool before;
    };
    void expired();
    void restoreBoxes();
    void clear();
    void setNotice(GpioNotice::Kind kind, const QString &text);
    void answered();

    std::unique_ptr<Timer> m_timer;
    QList<Awaited> m_awaited;
    bool m_statesDue = false;
    GpioNotice m_notice;
};

} // namespace zel

Q_DECLARE_METATYPE(zel::GpioNotice)
