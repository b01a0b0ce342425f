#pragma once

#include "clistatus.h"
#include "config/writeplan.h"
#include "config/writeverdict.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace zel {
class ModuleSession;
class ModuleWriter;
class SequenceRun;
struct SequenceResult;
} // namespace zel

namespace zel::cli {

class ModuleLink;

// A command the module did not carry out, with what it answered (nothing: no answer came).
struct FailedCommand
{
    QString command;
    std::optional<QString> answer;
};

// How one read or write run ended, as the command line reports it.
struct RunReport
{
    // Done (failures or not), or Unreachable when the run stopped (time-outs, the port lost).
    Outcome outcome;
    QVector<FailedCommand> failed;
    // A write's verdict (its read-back judged as the window judges it).
    std::optional<WriteVerdict> verdict;
};

// Runs one read or write of the core's ConfigSequencer to its end and reports it with the
// module's answers: the run's own failed commands, and over UDP also the commands the module
// answered with an error, which the run counts as answered (it moves on with any datagram).
class SequenceRunner : public QObject
{
    Q_OBJECT

public:
    SequenceRunner(ModuleLink &link, ModuleSession &session);

    RunReport read();
    // The write of a plan through the core's writer: backed up, sent, read back and judged in one
    // run, as the window's. Usage when the writer refuses to start it.
    RunReport write(ModuleWriter &writer, const WritePlan &plan, WriteChoice choice);

private:
    RunReport follow(SequenceRun *run, const QString &what);
    // The run's failed commands with the answers they got, then the refusals it let pass.
    QVector<FailedCommand> failuresOf(const SequenceResult &result) const;
    void sent(const QString &line);
    void received(const QString &line);

    ModuleLink &m_link;
    ModuleSession &m_session;
    QString m_current;
    QHash<QString, QString> m_answers;
    QVector<FailedCommand> m_refusals;
    bool m_watchRefusals = false;
};

} // namespace zel::cli
