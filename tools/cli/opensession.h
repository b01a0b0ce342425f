#pragma once

#include "commands.h"
#include "modulelink.h"
#include "progressbar.h"
#include "sequencerunner.h"

#include <memory>

namespace zel::cli {

// The module reached for one subcommand: its link opened into command mode, a runner for its
// reads and writes, the progress bar, and the link let go again when this goes.
class OpenSession
{
public:
    explicit OpenSession(CommandContext &context);
    ~OpenSession();

    Outcome open();
    ModuleLink &link() const { return *m_link; }
    SequenceRunner &runner() const { return *m_runner; }
    // The read list run once; Refused when a command failed (the report still has the record).
    Outcome read(RunReport *report);
    // open() then read(): false when the module was not read (not reached, or the read
    // stopped), true when it was, with `outcome` Refused when a command failed.
    bool openAndRead(RunReport *report, Outcome *outcome);

private:
    CommandContext &m_context;
    std::unique_ptr<ModuleLink> m_link;
    std::unique_ptr<SequenceRunner> m_runner;
    std::unique_ptr<ProgressBar> m_progress;
    bool m_opened = false;
};

// The Refused outcome for a run whose commands failed, naming the first.
Outcome refusedBy(const RunReport &report, const QString &what);

} // namespace zel::cli
