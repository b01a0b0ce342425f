#pragma once

#include "common/scheduler.h"
#include "components/abstractcomport.h"
#include "config/linkimpact.h"

#include <QObject>
#include <memory>

namespace zel {

class ModuleCore;
struct LinkView;

// Follows the module through a change of its serial settings (they take effect when it
// restarts): restarts it, reopens the port with the new settings and enters AT mode again,
// through the serial link's own operations.
//
//   [Idle] --start(line)--> [Restarting] AT+Z, until it is answered (or RestartAnswerWait)
//   [Restarting] --> port closed, set to the new line --> [Waiting] ModuleRestartTime
//   [Waiting] --> START at the new settings --> [Reopening] until AT mode (AtModeWait)
//   [Reopening] --AT mode--> [Idle] finished(true) / --none in time--> [Idle] finished(false)
//
//   follow.start(plan.impact.serial);  // finished(reached, text) says how it went
class SerialFollow : public QObject
{
    Q_OBJECT

public:
    enum class State { Idle, Restarting, Waiting, Reopening };

    static constexpr Millis RestartAnswerWait { 3000 };
    // A module is deaf while it restarts; the escape into AT mode waits this long.
    static constexpr Millis ModuleRestartTime { 3000 };
    static constexpr Millis AtModeWait { 15000 };

    // `module` must outlive the follow.
    SerialFollow(ModuleCore &module, Scheduler &scheduler, QObject *parent = nullptr);
    ~SerialFollow() override;

    void start(const SerialLine &line);
    State state() const { return m_state; }
    bool running() const { return m_state != State::Idle; }

    // The port's character format for a line of the module ("8", "EVEN", "2", "FC").
    static LineFormat formatOf(const SerialLine &line);

signals:
    void progress(const QString &text);
    void finished(bool reached, const QString &text);

private:
    void setState(State state);
    void linkChanged();
    void deadline();
    void reopenPort();
    void restartOver();
    void finish(bool reached);

    ModuleCore &m_module;
    SerialLine m_line;
    State m_state = State::Idle;
    std::unique_ptr<Timer> m_timer;
};

} // namespace zel
