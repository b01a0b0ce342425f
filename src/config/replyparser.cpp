#include "replyparser.h"

#include "common/fetch.h"
#include "modulesession.h"
#include "replyoutcomes.h"

namespace zel {

ReplyParser::ReplyParser(ModuleSession &session, ReplyOutcomes &outcomes, Dialect dialect)
    : m_session(session)
    , m_outcomes(outcomes)
    , m_dialect(dialect)
{ }

void ReplyParser::addRow(const QString &commandName, Row row)
{
    m_rows.insert(commandName, std::move(row));
}

bool ReplyParser::hasRow(const QString &commandName) const
{
    return m_rows.contains(commandName);
}

bool ReplyContext::isBareOkToSetLine() const
{
    return bareOkAnswers && session.commandPending() && !session.pendingIsPlainQuery()
        && upper.trimmed() == QLatin1String("+OK");
}

QString ReplyParser::displayOf(const QString &line) const
{
    // The answers of a running sequence land in the tabs, not in the log, unless a service
    // technician wants to watch them.
    if (!m_session.ServiceMode() && m_session.sequenceRunning())
        return QString();
    return line;
}

QString ReplyParser::parse(const QString &line)
{
    ReplyContext reply { m_outcomes, m_session, line, line.toUpper(), displayOf(line),
        m_dialect == Dialect::Udp, m_bareOkAnswers };
    showProgress(reply);

    if (!m_session.commandPending())
        return reply.display;
    m_session.noteReply(line);
    const auto found = m_rows.constFind(m_session.PendingCommandName());
    if (found == m_rows.cend())
        return reply.display;
    // A copy: the row may change the table, and must not pull the function from under itself.
    const Row row = *found;
    row(reply);
    return reply.display;
}

void ReplyParser::showProgress(const ReplyContext &reply)
{
    SequenceRun *run = m_session.openRun();
    if (!run || !m_session.sequenceRunning())
        return;
    if (m_dialect == Dialect::Serial && !reply.upper.contains(QLatin1String("+OK="))
        && !reply.isBareOkToSetLine())
        return;
    const QString &line = reply.line;
    run->setPosition(m_session.ReadStep());
    if (!m_session.commandPending()) {
        run->setDetail(QString());
        return;
    }
    QString value = line;
    Fetch(value, u"=");
    run->setDetail(m_session.PendingCommandName() + QLatin1Char('=') + value);
}

} // namespace zel
