#pragma once

#include "clioptions.h"
#include "clistatus.h"
#include "common/scheduler.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

namespace zel {
class ConfigSequencer;
} // namespace zel

namespace zel::cli {

class CliCore;

// Who the module says it is.
struct ModuleIdentity
{
    QString mac;
    QString id;
    QString ip;
};

// The module reached over one link of the core, as the subcommands use it: opened into command
// mode, read and written through that link's ConfigSequencer, restarted, reached again after a
// change of its link, and asked raw commands. Every line the program sends and every answer
// that comes back is reported, so that a report can quote the module's answers.
class ModuleLink : public QObject
{
    Q_OBJECT

public:
    static std::unique_ptr<ModuleLink> create(
        CliCore &cli, const LinkOptions &options, Millis answerTimeout);
    ~ModuleLink() override;

    const LinkOptions &options() const { return m_options; }
    // Into command mode; a failure is Unreachable, with the reason.
    virtual Outcome open() = 0;
    // Leaves command mode and lets the link go.
    virtual void close() = 0;
    virtual ConfigSequencer &sequencer() const = 0;
    // AT+Z: the module restarts and leaves command mode.
    virtual Outcome restart() = 0;
    // After a restart: the module reached again over `next`, the link changed to it.
    virtual Outcome reachAgain(const LinkOptions &next, const ModuleIdentity &was) = 0;
    // One raw command and the lines of its answer; nothing when none came in time.
    virtual std::optional<QStringList> exchange(const QString &command) = 0;
    // The identity: what discovery said over UDP, the record's values over the serial link.
    virtual ModuleIdentity identity() const = 0;
    // The link as the JSON document's "link" describes it.
    virtual QJsonObject describe() const = 0;

signals:
    // A command line went to the module (without its CR).
    void lineSent(const QString &line);
    // A line or datagram came from the module (without CR and LF).
    void lineReceived(const QString &line);

protected:
    ModuleLink(CliCore &cli, LinkOptions options, Millis answerTimeout);

    CliCore &m_cli;
    LinkOptions m_options;
    Millis m_answerTimeout;
};

} // namespace zel::cli
