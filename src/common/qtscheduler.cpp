#include "qtscheduler.h"

#include <QElapsedTimer>
#include <QTimer>

namespace zel {

namespace {

class QtTimer final : public Timer
{
public:
    QtTimer()
    {
        // The protocol's intervals are short (10 ms to 2.5 s) and relative to each other;
        // coarse timers would drift them by up to 5 %.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    }

    void setInterval(Millis interval) override { m_timer.setInterval(interval); }
    Millis interval() const override { return m_timer.intervalAsDuration(); }
    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }
    bool isSingleShot() const override { return m_timer.isSingleShot(); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<Timer> QtScheduler::createTimer()
{
    return std::make_unique<QtTimer>();
}

Millis QtScheduler::now() const
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return Millis(clock.elapsed());
}

} // namespace zel
