#pragma once

#include "commands.h"
#include "config/configdifferences.h"
#include "config/writeplan.h"
#include "configreport.h"
#include "linkchange.h"
#include "opensession.h"
#include "profilecheck.h"
#include "sequencerunner.h"

#include <QJsonObject>
#include <optional>

namespace zel::cli {

// zelwifi-cli write: the module read, the profile loaded over it, and then the window's own
// write through the core's ModuleWriter: its plan (the checks, the lines, whether the link is
// cut), the backup, the chosen lines sent, read back and judged in one run (the verdict); then,
// when asked, the module restarted and reached again over the link the write made.
class WriteCommand
{
public:
    explicit WriteCommand(CommandContext &context);

    Outcome run();

private:
    Outcome readModule();
    Outcome plan();
    Outcome refuseCut();
    Outcome send();
    Outcome verify();
    Outcome restartAndFollow();
    void showChanges() const;
    // The verdict's differences by the profile's keys (the module's value, the one written).
    QVector<ProfileDifference> differencesLeft() const;
    void print(const Outcome &outcome) const;
    QString summary(const ConfigReport &report, const QVector<FailedCommand> &failed,
        const QVector<ProfileDifference> &left) const;

    CommandContext &m_context;
    ProfileCheck m_profile;
    OpenSession m_session;
    QVector<ProfileValue> m_module;
    QVector<ProfileValue> m_expected;
    QVector<ProfileDifference> m_changes;
    WritePlan m_plan;
    QStringList m_lines;
    LinkChange m_linkChange;
    RunReport m_written;
    // The verdict, once the write was read back (not with --no-verify).
    std::optional<WriteVerdict> m_verdict;
    QJsonObject m_link;
    ModuleIdentity m_identity;
    QJsonObject m_followed;
};

} // namespace zel::cli
