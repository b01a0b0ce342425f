#include "rs232replyparser.h"

#include "common/fetch.h"
#include "progresssink.h"
#include "rs232link.h"

namespace zel {

Rs232ReplyParser::Rs232ReplyParser(Rs232Link &link)
    : m_link(link)
{ }

void Rs232ReplyParser::addRow(const QString &commandName, Row row)
{
    m_rows.insert(commandName, std::move(row));
}

bool Rs232ReplyParser::hasRow(const QString &commandName) const
{
    return m_rows.contains(commandName);
}

QString Rs232ReplyParser::parse(const QString &line)
{
    const CommandState &state = m_link.state();
    ReplyContext reply { m_link, line, line.toUpper(), line };
    // The answers of a running sequence land in the tabs, not in the log, unless a service
    // technician wants to watch them.
    if (!m_serviceMode && state.ReadStep > 0)
        reply.display.clear();
    showProgress(line, reply.upper);
    // The reply time-out counts from the last line received, so a talking module holds it off.
    m_link.tmrTimeout().start();

    if (state.PendingCommandName.isEmpty())
        return reply.display;
    const auto found = m_rows.constFind(state.PendingCommandName);
    if (found == m_rows.cend())
        return reply.display;
    // A copy: the row may change the table, and must not pull the function from under itself.
    const Row row = *found;
    row(reply);
    return reply.display;
}

void Rs232ReplyParser::showProgress(const QString &line, const QString &upper)
{
    const CommandState &state = m_link.state();
    ProgressSink *progress = m_link.openProgress();
    if (!progress || state.ReadStep <= 0 || !upper.contains(QLatin1String("+OK=")))
        return;
    progress->setPosition(state.ReadStep);
    if (state.PendingCommandName.isEmpty()) {
        progress->setDetail(QString());
        return;
    }
    QString value = line;
    Fetch(value, u"=");
    progress->setDetail(state.PendingCommandName + QLatin1Char('=') + value);
}

} // namespace zel
