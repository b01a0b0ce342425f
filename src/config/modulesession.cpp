#include "modulesession.h"

#include "common/fetch.h"

namespace zel {

ModuleSession::ModuleSession(QObject *parent)
    : QObject(parent)
{ }

ModuleSession::~ModuleSession() = default;

const QStringList &ModuleSession::ReadList()
{
    // Built on the first call and kept, so the returned reference stays valid. ReadStep counts
    // from 1, blanks included: AT+WSSSID is step 4.
    static const QStringList list = [] {
        // Blank lines cost a step and send nothing; they group the queries.
        const char *const lines[] = { "AT+PLANG", "AT+WMODE", "", "AT+WSSSID", "AT+WSKEY",
            "AT+WANN", "AT+NETP", "AT+WSDNS", "AT+WSMAC", "", "AT+WAP", "AT+LANN", "AT+WADHCP",
            "AT+WAKEY", "AT+WAMAC", "", "AT+WSCAN", "AT+WALK", "", "AT+NTPEN", "AT+NTPTM", "",
            "AT+TXPWR", "AT+WSLQ", "", "AT+UART", "AT+UARTF", "AT+UARTFT", "AT+UARTFL", "AT+UARTTE",
            "", "AT+PLANG", "AT+WEBU", "", "AT+MID", "AT+ASWD", "", "AT+NTPSER" };
        QStringList out;
        for (const char *line : lines)
            out << QLatin1String(line);
        return out;
    }();
    return list;
}

void ModuleSession::queueCommand(const QString &line)
{
    m_pendingCommand = line;
    m_pendingCommandName = CommandName(line);
    m_lastReply.clear();
    m_pendingSent = false;
}

void ModuleSession::commandSent()
{
    if (!commandPending())
        return;
    m_pendingSent = true;
    if (m_run && m_run->running())
        m_run->lineSent(m_pendingCommand);
}

void ModuleSession::completePending()
{
    m_pendingCommandName.clear();
}

void ModuleSession::answerAsPlainQuery()
{
    QString command = m_pendingCommand;
    m_pendingCommand = Fetch(command, u"=");
}

SequenceRun &ModuleSession::beginRun(SequenceRun::Mode mode, SequenceRun::Channel channel,
    QStringList list, const QString &caption, int maximum, const QStringList &readBack)
{
    if (m_run) {
        m_run->close();
        // Not at once: the old run may be the one whose signal started this.
        m_run.release()->deleteLater();
    }
    m_run = std::make_unique<SequenceRun>(mode, channel, std::move(list));
    if (!caption.isEmpty())
        m_run->setCaption(caption);
    if (maximum >= 0)
        m_run->setMaximum(maximum);
    m_run->appendReadBack(readBack);
    emit runStarted(m_run.get());
    return *m_run;
}

SequenceRun *ModuleSession::openRun() const
{
    return m_run && m_run->isOpen() ? m_run.get() : nullptr;
}

void ModuleSession::countFailure(const QString &commandName)
{
    SequenceRun *run = openRun();
    if (!run)
        return;
    const bool refused = m_lastReply.contains(QLatin1String("+ERR"), Qt::CaseInsensitive);
    run->fail(commandName, refused ? m_lastReply.trimmed() : QString());
}

void ModuleSession::stepOn()
{
    // Only an answer to the line that went out answers the run's line.
    if (m_run && m_pendingSent)
        m_run->lineAnswered(m_pendingCommand);
    completePending();
    if (m_run)
        m_run->requestStep();
}

void ModuleSession::abandonPending()
{
    completePending();
    if (m_run)
        m_run->requestStep();
}

void ModuleSession::stopRun(const QString &reason)
{
    completePending();
    if (m_run)
        m_run->stop(reason);
}

void ModuleSession::dismissRun()
{
    if (m_run)
        m_run->dismiss();
}

void ModuleSession::setModuleBusy(bool busy)
{
    if (busy == m_moduleBusy)
        return;
    m_moduleBusy = busy;
    emit moduleBusyChanged(busy);
}

QString CommandName(const QString &commandLine)
{
    // Fetch() shortens its argument, so it works on a copy.
    QString rest = commandLine;
    QString beforeEquals = Fetch(rest, u"=");
    return Fetch(beforeEquals, u"?");
}

} // namespace zel
