/*
 * Sets up the shared session record: its step timer, the fixed list of queries a read walks, and
 * the rule that reduces a command line to its name.
 */
#include "modulesession.h"

#include "common/fetch.h"

namespace zel {

ModuleSession::ModuleSession(Scheduler &scheduler)
    : m_tmrGetConfig(scheduler.createTimer())
{
    m_tmrGetConfig->setInterval(FirstReadStepInterval);
}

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

QString CommandName(const QString &commandLine)
{
    // Fetch() shortens its argument, so it works on a copy.
    QString rest = commandLine;
    QString beforeEquals = Fetch(rest, u"=");
    return Fetch(beforeEquals, u"?");
}

} // namespace zel
