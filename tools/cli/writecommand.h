#pragma once

#include "commands.h"
#include "config/configdifferences.h"
#include "configreport.h"
#include "linkchange.h"
#include "opensession.h"
#include "profilecheck.h"
#include "writeverification.h"

#include <QJsonObject>
#include <optional>

namespace zel::cli {

// zelwifi-cli write: the module read, the profile loaded over it and checked, what changes
// shown, the chosen groups sent through the link's ConfigSequencer, the module read back and
// compared, and then, when asked, restarted and reached again over the link the write made.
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
    QStringList changedLines(const QStringList &lines) const;
    void print(const Outcome &outcome) const;
    QString summary(const ConfigReport &report, const QVector<FailedCommand> &failed,
        const QVector<ProfileDifference> &left) const;

    CommandContext &m_context;
    ProfileCheck m_profile;
    OpenSession m_session;
    QVector<ProfileValue> m_module;
    QVector<ProfileValue> m_expected;
    QVector<ProfileDifference> m_changes;
    QStringList m_lines;
    LinkChange m_linkChange;
    RunReport m_written;
    std::optional<WriteVerification::Result> m_verification;
    QJsonObject m_link;
    ModuleIdentity m_identity;
    QJsonObject m_followed;
};

} // namespace zel::cli
