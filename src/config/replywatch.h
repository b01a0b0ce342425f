#pragma once

#include "common/scheduler.h"

#include <QObject>
#include <QString>
#include <memory>

namespace zel {

// Waits for the module's answer to a command that nothing else waits for (a typed command, a
// one-click query): the first line the module sends settles it, as an answer or, when it holds
// "+ERR", as a refusal; none within the reply time-out is reported as no answer, and an answer
// that still comes within LateWindow after that as a late one. One command at a time: a newer
// one takes the place of the older.
class TerminalLog;

class ReplyWatch : public QObject
{
    Q_OBJECT

public:
    ReplyWatch(Scheduler &scheduler, Millis timeout, QObject *parent = nullptr);
    ~ReplyWatch() override;

    static constexpr Millis LateWindow { 30000 };

    Millis timeout() const { return m_timeout; }
    // Watches `command` for the reply time-out, or for `wait` when the command takes longer.
    void watch(const QString &command, Millis wait = Millis(0));
    // A line the module sent (not an end marker the program added).
    void heard(const QString &line);
    // The link closed: no answer can come.
    void cancel();
    bool watching() const { return !m_command.isEmpty(); }

    // "AT+MID: no answer from the module in 1.5 s"
    static QString noAnswerText(const QString &command, Millis timeout);
    // "AT+XYZ: refused by the module (+ERR=-1)"
    static QString refusalText(const QString &command, const QString &answer);
    // "AT+MID: a late answer, 2.4 s after it was sent"
    static QString lateText(const QString &command, Millis after);
    // Every verdict of the watch goes into `log` from now on: no answer and refusals as
    // warnings, a late answer as a note. The log must outlive the watch.
    void reportTo(TerminalLog &log);

signals:
    void noAnswer(const QString &command, zel::Millis waited);
    void refused(const QString &command, const QString &answer);
    void lateAnswer(const QString &command, zel::Millis after);

private:
    void expire();

    Scheduler &m_scheduler;
    Millis m_timeout;
    QString m_command;
    Millis m_sentAt { 0 };
    // The command that got no answer in time, while a late one may still come.
    QString m_overdue;
    std::unique_ptr<Timer> m_timer;
};

} // namespace zel
