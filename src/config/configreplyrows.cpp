#include "configreplyrows.h"

#include "common/fetch.h"
#include "configfill.h"
#include "link/rs232link.h"
#include "moduleconfig.h"
#include "scanresults.h"

namespace zel {

namespace {

// The configuration queries that act only within a sequence (last dispatch row).
const char *const SequenceQueries[] = { "AT+WMODE", "AT+WSSSID", "AT+WSMAC", "AT+WSKEY",
    "AT+WANN", "AT+NETP", "AT+WSDNS", "AT+WAP", "AT+LANN", "AT+WADHCP", "AT+WAKEY", "AT+WAMAC",
    "AT+NTPEN", "AT+TXPWR", "AT+UART", "AT+UARTF", "AT+UARTFT", "AT+UARTFL", "AT+UARTTE",
    "AT+PLANG", "AT+WEBU", "AT+MID", "AT+WRMID", "AT+ASWD" };

bool isAnswer(const ReplyContext &reply)
{
    return reply.upper.contains(QLatin1String("+OK="));
}

bool isError(const ReplyContext &reply)
{
    return reply.upper.contains(QLatin1String("+ERR"));
}

// Only answers to plain queries (the name is the whole line) are written into the fields;
// the answers to the set lines of a write complete their command and touch nothing.
bool isPlainQuery(const CommandState &state)
{
    return state.PendingCommandName == state.PendingCommand;
}

// The pending command is done: nothing pending, and a running sequence takes its next line
// after one step interval.
void commandDone(Rs232Link &link)
{
    link.state().PendingCommandName.clear();
    if (link.state().ReadStep > 0) {
        link.tmrGetConfig().stop();
        link.tmrGetConfig().start();
    }
}

class Rows
{
public:
    Rows(ModuleConfig &config, ScanResults &scan)
        : m_config(config)
        , m_scan(scan)
    { }

    void sequenceQuery(ReplyContext &reply)
    {
        Rs232Link &link = reply.link;
        if (isAnswer(reply)) {
            link.AcceptReply();
            if (link.state().ReadStep > 0) {
                if (isPlainQuery(link.state()))
                    fill(link, reply.line);
                link.nextReadStep();
            }
        } else if (isError(reply)) {
            link.handleErrorReply();
        }
    }

    // The scan reply: "+ok=", a header line, one line per network, then the end marker.
    void scan(ReplyContext &reply)
    {
        Rs232Link &link = reply.link;
        if (reply.line == QLatin1String("+OK+")) {
            QStringList &lines = m_scan.scanList();
            if (!lines.isEmpty()) {
                lines.removeFirst(); // the column header
                m_scan.FillScanList(lines);
            }
            lines.clear();
            link.setBusyCursor(false);
            link.state().PendingCommandName.clear();
            link.AcceptReply();
            commandDone(link);
        } else if (isError(reply)) {
            link.handleErrorReply();
        }
        if (reply.line.contains(QLatin1Char(','))) {
            m_scan.scanList().append(reply.line);
            // Once networks flow, a long scan must not time out.
            link.tmrTimeout().stop();
        }
    }

    void clients(ReplyContext &reply)
    {
        Rs232Link &link = reply.link;
        if (isAnswer(reply)) {
            link.tmrTimeout().stop();
            link.tmrRetryAT().stop();
            fill(link, reply.line);
            commandDone(link);
        } else if (isError(reply)) {
            link.handleErrorReply();
        }
    }

    void signal(ReplyContext &reply)
    {
        Rs232Link &link = reply.link;
        if (isAnswer(reply)) {
            link.state().ReplyState = Rs232Link::TimeoutsPerCommand;
            link.state().RetryCount = 0;
            link.tmrTimeout().stop();
            link.tmrRetryAT().stop();
            fill(link, reply.line);
            commandDone(link);
        } else if (isError(reply)) {
            link.handleErrorReply();
        }
    }

    // AT+NTPTM, AT+NTPSER: filled whenever the command was a plain query, sequence or not.
    void clockQuery(ReplyContext &reply)
    {
        Rs232Link &link = reply.link;
        if (isAnswer(reply)) {
            link.AcceptReply();
            if (isPlainQuery(link.state()))
                fill(link, reply.line);
            commandDone(link);
        } else if (isError(reply)) {
            link.handleErrorReply();
        }
    }

    // AT+GMT=<shift> is a query with an argument; its answer may continue the clock refresh.
    void gmt(ReplyContext &reply)
    {
        Rs232Link &link = reply.link;
        if (isAnswer(reply)) {
            link.AcceptReply();
            QString command = link.state().PendingCommand;
            link.state().PendingCommand = Fetch(command, u"=");
            fill(link, reply.line);
            link.state().PendingCommandName.clear();
            if (link.state().DeferredStep == DeferredSteps::QueueNtpServer)
                link.Timer2().start();
            commandDone(link);
        } else if (isError(reply)) {
            link.handleErrorReply();
        }
    }

private:
    void fill(Rs232Link &link, const QString &line)
    {
        fillFromReply(m_config, m_scan, link.state().PendingCommandName, line);
    }

    ModuleConfig &m_config;
    ScanResults &m_scan;
};

} // namespace

void installConfigRows(Rs232Link &link, ModuleConfig &config, ScanResults &scan)
{
    auto rows = std::make_shared<Rows>(config, scan);
    Rs232ReplyParser &parser = link.replyParser();
    const auto bind = [rows](void (Rows::*row)(ReplyContext &)) {
        return [rows, row](ReplyContext &reply) { ((*rows).*row)(reply); };
    };
    for (const char *name : SequenceQueries)
        parser.addRow(QLatin1String(name), bind(&Rows::sequenceQuery));
    parser.addRow(QStringLiteral("AT+WSCAN"), bind(&Rows::scan));
    parser.addRow(QStringLiteral("AT+WALK"), bind(&Rows::clients));
    parser.addRow(QStringLiteral("AT+WSLQ"), bind(&Rows::signal));
    parser.addRow(QStringLiteral("AT+NTPTM"), bind(&Rows::clockQuery));
    parser.addRow(QLatin1String(LinkCommands::NtpServer), bind(&Rows::clockQuery));
    parser.addRow(QStringLiteral("AT+GMT"), bind(&Rows::gmt));
}

} // namespace zel
