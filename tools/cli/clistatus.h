#pragma once

#include <QString>

namespace zel::cli {

// The exit statuses, as scripts test them.
enum class ExitStatus {
    Done = 0, // done, and verified where a verification ran
    Refused = 1, // the module refused a command, or a diff or verification found differences
    Usage = 2, // wrong usage, or a profile that fails the checks
    Unreachable = 3, // the port, AT mode, no answer, not found
};

// How a run ended: its status and the one line for standard error (empty for success).
struct Outcome
{
    ExitStatus status = ExitStatus::Done;
    QString reason;

    static Outcome done() { return {}; }
    static Outcome failed(ExitStatus status, const QString &reason) { return { status, reason }; }
    bool ok() const { return status == ExitStatus::Done; }
};

} // namespace zel::cli
