#pragma once

#include "commands.h"
#include "core/batchprovisioner.h"

#include <QJsonObject>

namespace zel::cli {

// zelwifi-cli batch: the template and the CSV checked, the modules found on the LAN, the batch
// run on the core's BatchProvisioner (N modules at once, each on a link of its own), one line
// per module as it ends, the report kept up to date after every module (so that a batch cut
// short can be resumed from it), and the summary.
class BatchCommand
{
public:
    explicit BatchCommand(CommandContext &context);

    Outcome run();

private:
    Outcome load();
    Outcome findModules();
    void moduleEnded(int index);
    Outcome finish();
    QJsonObject json() const;

    CommandContext &m_context;
    BatchProvisioner &m_batch;
    BatchOptions m_options;
    QList<BatchModule> m_targets;
    QList<BatchModule> m_earlier;
    QStringList m_wanted;
    QString m_reportError;
};

} // namespace zel::cli
