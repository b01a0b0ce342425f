#pragma once

// What the drivers loaded into the real zelwifi-config with LD_PRELOAD share (bench/udp,
// bench/batch): commands one a line on standard input, one line of "key=value" pairs back on
// standard output, the window's widgets found by their names, a main-thread heartbeat for the
// longest stall, and the process's resident memory. Header only: each driver is one library.
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace zel::bench {

constexpr int Patience = 60000;

inline void reply(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

inline QWidget *mainWindow()
{
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        if (w->objectName() == QLatin1String("Form1"))
            return w;
    }
    return nullptr;
}

template<typename T> T *control(const char *name)
{
    QWidget *w = mainWindow();
    return w ? w->findChild<T *>(QLatin1String(name)) : nullptr;
}

// Runs the event loop until `done` or the patience runs out; false then.
inline bool waitFor(const std::function<bool()> &done, int patienceMs = Patience)
{
    return QTest::qWaitFor(done, patienceMs);
}

inline bool waitForWindow()
{
    return waitFor([] { return mainWindow() && mainWindow()->isVisible(); });
}

// Hands `run` each line of standard input, trimmed, as it comes.
class CommandInput : public QObject
{
public:
    explicit CommandInput(std::function<void(const QByteArray &)> run)
        : m_input(STDIN_FILENO, QSocketNotifier::Read)
        , m_run(std::move(run))
    {
        connect(&m_input, &QSocketNotifier::activated, this, [this] { readCommands(); });
    }

private:
    void readCommands()
    {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            m_input.setEnabled(false);
            return;
        }
        m_pending.append(buffer, int(n));
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QByteArray command = m_pending.left(end).trimmed();
            m_pending.remove(0, end + 1);
            m_run(command);
        }
    }

    QSocketNotifier m_input;
    QByteArray m_pending;
    std::function<void(const QByteArray &)> m_run;
};

// A 10 ms precise timer on the main thread: the longest gap between two beats, less the
// period, is the longest the main thread kept the loop from running. Off unless started, so an
// idle program sees nothing of it.
class Heartbeat : public QObject
{
public:
    static constexpr int BeatMs = 10;

    Heartbeat()
    {
        m_beat.setTimerType(Qt::PreciseTimer);
        m_beat.setInterval(BeatMs);
        connect(&m_beat, &QTimer::timeout, this, [this] { beat(); });
    }

    void start()
    {
        m_longestGapNs = 0;
        m_lastBeatNs = 0;
        m_beats = 0;
        m_clock.start();
        m_beat.start();
    }

    void stop() { m_beat.stop(); }

    // "stall_ms=<longest gap less the period> beats=<n>"
    QString figures() const
    {
        return QStringLiteral("stall_ms=%1 beats=%2")
            .arg(double(m_longestGapNs) / 1e6 - BeatMs, 0, 'f', 1)
            .arg(m_beats);
    }

private:
    void beat()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longestGapNs = qMax(m_longestGapNs, now - m_lastBeatNs);
        m_lastBeatNs = now;
        ++m_beats;
    }

    QTimer m_beat;
    QElapsedTimer m_clock;
    qint64 m_lastBeatNs = 0;
    qint64 m_longestGapNs = 0;
    int m_beats = 0;
};

// "rss_kib=<resident now> hwm_kib=<resident at its highest>" of this process.
inline QString memoryFigures()
{
    QFile status(QStringLiteral("/proc/self/status"));
    QString rss = QStringLiteral("-1");
    QString hwm = QStringLiteral("-1");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() >= 2 && words.first() == "VmRSS:")
                rss = QString::fromLatin1(words.at(1));
            else if (words.size() >= 2 && words.first() == "VmHWM:")
                hwm = QString::fromLatin1(words.at(1));
        }
    }
    return QStringLiteral("rss_kib=%1 hwm_kib=%2").arg(rss, hwm);
}

// Makes `start` run once the application object is built and its loop runs; for
// Q_COREAPP_STARTUP_FUNCTION, which is called while it is still being built.
inline void whenTheLoopRuns(const std::function<void()> &start)
{
    QTimer::singleShot(0, [start] {
        if (qobject_cast<QApplication *>(QCoreApplication::instance()))
            start();
    });
}

} // namespace zel::bench
