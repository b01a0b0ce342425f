#pragma once

#include "common/scheduler.h"

#include <functional>

namespace zel::cli {

// The command line's main loop: runs the program's events until `done()` holds or `timeout`
// has passed, and says whether it holds. Each step of a subcommand waits here for what the core
// reports, so the subcommands read top to bottom while the core runs on its own timers.
bool runUntil(const std::function<bool()> &done, Millis timeout);

} // namespace zel::cli
