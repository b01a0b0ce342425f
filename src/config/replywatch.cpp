/*
 * Follows one command through a single-shot timer and two strings: m_command holds it while its
 * answer is awaited, m_overdue once the time has run out, and at most one of them is filled.
 * watch() arms the timer, then either heard() or expire() moves the command on and emits the
 * verdict. Lines heard while both strings are empty are ignored. reportTo() turns the verdicts
 * into log lines through the static text methods.
 */
#include "replywatch.h"

#include "components/serialtrace.h"
#include "terminallog.h"
#include "terminallogfile.h"

namespace zel {

namespace {

// A note may end up in a log file: a password in the command stays out of it.
QString named(const QString &command)
{
    return SerialTrace::hasSecretArgument(command) ? SecretFilter::masked(command) : command;
}

} // namespace

ReplyWatch::ReplyWatch(Scheduler &scheduler, Millis timeout, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_timeout(timeout)
    , m_timer(scheduler.createTimer())
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(timeout);
    m_timer->setCallback([this] { expire(); });
}

ReplyWatch::~ReplyWatch() = default;

void ReplyWatch::watch(const QString &command, Millis wait)
{
    m_command = command;
    m_overdue.clear();
    m_sentAt = m_scheduler.now();
    // The longer time wins: with a time-out of 1500 ms, a wait of 0 gives 1500 and a wait of 10000
    // gives 10000.
    m_timer->start(std::max(wait, m_timeout));
}

void ReplyWatch::heard(const QString &line)
{
    if (line.trimmed().isEmpty())
        return;
    const Millis after = m_scheduler.now() - m_sentAt;
    // The first line after a time-out uses up the overdue command, even when it comes too late to
    // be reported. The age counts from the sending, not from the time-out.
    if (!m_overdue.isEmpty()) {
        const QString command = std::exchange(m_overdue, QString());
        if (after <= LateWindow)
            emit lateAnswer(command, after);
        return;
    }
    if (!watching())
        return;
    // Cleared before the signal goes out, so that a slot may call watch() for a new command
    // without losing it here.
    const QString command = std::exchange(m_command, QString());
    m_timer->stop();
    if (line.contains(QLatin1String("+ERR"), Qt::CaseInsensitive))
        emit refused(command, line);
}

void ReplyWatch::cancel()
{
    m_command.clear();
    m_overdue.clear();
    m_timer->stop();
}

void ReplyWatch::expire()
{
    if (!watching())
        return;
    m_overdue = std::exchange(m_command, QString());
    emit noAnswer(m_overdue, m_timer->interval());
}

QString ReplyWatch::noAnswerText(const QString &command, Millis timeout)
{
    return tr("%1: no answer from the module in %2 s")
        .arg(named(command), QString::number(timeout.count() / 1000.0, 'g', 3));
}

QString ReplyWatch::lateText(const QString &command, Millis after)
{
    return tr("%1: a late answer, %2 s after it was sent")
        .arg(named(command), QString::number(after.count() / 1000.0, 'f', 1));
}

QString ReplyWatch::refusalText(const QString &command, const QString &answer)
{
    return tr("%1: refused by the module (%2)").arg(named(command), answer.trimmed());
}

void ReplyWatch::reportTo(TerminalLog &log)
{
    // Each call connects anew, so calling this twice for one log would write every verdict twice.
    connect(this, &ReplyWatch::noAnswer, this, [&log](const QString &command, Millis waited) {
        log.addWarning(noAnswerText(command, waited));
    });
    connect(
        this, &ReplyWatch::refused, this, [&log](const QString &command, const QString &answer) {
            log.addWarning(refusalText(command, answer));
        });
    connect(this, &ReplyWatch::lateAnswer, this,
        [&log](const QString &command, Millis after) { log.addNote(lateText(command, after)); });
}

} // namespace zel
