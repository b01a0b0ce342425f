#include "configreplyrows.h"

#include "atcatalogue.h"
#include "atnames.h"
#include "common/fetch.h"
#include "configfill.h"
#include "moduleconfig.h"
#include "modulesession.h"
#include "replyoutcomes.h"
#include "replyparser.h"
#include "scanresults.h"

namespace zel {

namespace {

bool isAnswer(const ReplyContext &reply)
{
    return reply.anyTextAnswers || reply.upper.contains(QLatin1String("+OK="))
        || reply.isBareOkToSetLine();
}

bool isError(const ReplyContext &reply)
{
    return reply.upper.contains(QLatin1String("+ERR"));
}

// Only answers to plain queries (the name is the whole line) are written into the fields;
// the answers to the set lines of a write complete their command and touch nothing.
bool isPlainQuery(const ModuleSession &session)
{
    return session.pendingIsPlainQuery();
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
        if (refusedDatagram(reply))
            return;
        if (isAnswer(reply)) {
            reply.outcomes.acceptReply();
            if (reply.session.sequenceRunning()) {
                noteAnswer(reply);
                if (isPlainQuery(reply.session))
                    fill(reply);
                reply.outcomes.nextStep();
            }
        } else if (isError(reply)) {
            noteRefusal(reply);
            reply.outcomes.refuseReply();
        }
    }

    // The scan reply: "+ok=", a header line, one line per network, then the end marker.
    void scan(ReplyContext &reply)
    {
        if (reply.line == EndMarkers::ListEnd) {
            QStringList &lines = m_scan.scanList();
            if (!lines.isEmpty()) {
                lines.removeFirst(); // the column header
                m_scan.FillScanList(lines);
            }
            lines.clear();
            reply.session.setModuleBusy(false);
            reply.session.completePending();
            reply.outcomes.acceptReply();
            reply.outcomes.nextStep();
        } else if (isError(reply)) {
            reply.outcomes.refuseReply();
        }
        if (reply.line.contains(QLatin1Char(','))) {
            m_scan.addScanLine(reply.line);
            // Once networks flow, a long scan must not time out.
            reply.outcomes.holdReplyTimeout();
        }
    }

    // AT+WALK, AT+WSLQ: the one answer ends the command.
    void finalAnswer(ReplyContext &reply)
    {
        if (isAnswer(reply)) {
            reply.outcomes.settleCommand();
            fill(reply);
            reply.outcomes.nextStep();
        } else if (isError(reply)) {
            reply.outcomes.refuseReply();
        }
    }

    // AT+NTPTM, AT+NTPSER: filled whenever the command was a plain query, sequence or not.
    void clockQuery(ReplyContext &reply)
    {
        if (refusedDatagram(reply))
            return;
        if (isAnswer(reply)) {
            reply.outcomes.acceptReply();
            noteAnswer(reply);
            if (isPlainQuery(reply.session))
                fill(reply);
            reply.outcomes.nextStep();
        } else if (isError(reply)) {
            noteRefusal(reply);
            reply.outcomes.refuseReply();
        }
    }

    // AT+GMT=<shift> is a query with an argument; its answer may continue the clock refresh.
    void gmt(ReplyContext &reply)
    {
        if (isAnswer(reply)) {
            reply.outcomes.acceptReply();
            reply.session.answerAsPlainQuery();
            fill(reply);
            reply.session.completePending();
            reply.outcomes.continueClockRefresh();
            reply.outcomes.nextStep();
        } else if (isError(reply)) {
            reply.outcomes.refuseReply();
        }
    }

private:
    // A write's read-back is compared with what was written; the tabs keep what they show.
    void fill(const ReplyContext &reply)
    {
        if (reply.session.answersFillRecord())
            fillFromReply(m_config, m_scan, reply.session.PendingCommandName(), reply.line);
    }

    static void noteAnswer(const ReplyContext &reply)
    {
        if (SequenceRun *run = reply.session.openRun(); run && reply.session.sequenceRunning())
            run->noteAnswer(reply.line);
    }

    static void noteRefusal(const ReplyContext &reply)
    {
        if (SequenceRun *run = reply.session.openRun(); run && reply.session.sequenceRunning())
            run->noteRefusal(reply.line);
    }

    // Over UDP nothing is sent again: an error answer of a running sequence is the refusal of
    // its command, counted as failed and never taken as the field's value.
    static bool refusedDatagram(ReplyContext &reply)
    {
        if (!reply.anyTextAnswers || !isError(reply) || !reply.session.sequenceRunning())
            return false;
        noteRefusal(reply);
        reply.session.countFailure(reply.session.PendingCommandName());
        reply.outcomes.nextStep();
        return true;
    }

    ModuleConfig &m_config;
    ScanResults &m_scan;
};

} // namespace

void installConfigRows(ReplyParser &parser, ModuleConfig &config, ScanResults &scan)
{
    auto rows = std::make_shared<Rows>(config, scan);
    const auto bind = [rows](void (Rows::*row)(ReplyContext &)) {
        return [rows, row](ReplyContext &reply) {
            ((*rows).*row)(reply);
        };
    };
    parser.addRow(AtNames::Scan, bind(&Rows::scan));
    parser.addRow(AtNames::Clients, bind(&Rows::finalAnswer));
    parser.addRow(AtNames::Signal, bind(&Rows::finalAnswer));
    parser.addRow(AtNames::NtpTime, bind(&Rows::clockQuery));
    parser.addRow(AtNames::NtpServer, bind(&Rows::clockQuery));
    parser.addRow(AtNames::Gmt, bind(&Rows::gmt));
    // Every other query of the read list and the catalogue acts only within a sequence.
    QStringList queries = ModuleSession::ReadList();
    for (const AtCommand &command : AtCatalogue::commands())
        queries << command.name;
    for (const QString &name : std::as_const(queries)) {
        if (!name.isEmpty() && !parser.hasRow(name))
            parser.addRow(name, bind(&Rows::sequenceQuery));
    }
}

} // namespace zel
