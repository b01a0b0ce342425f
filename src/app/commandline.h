#pragma once

#include <optional>

namespace zel {

// The program's own options, read before anything else starts:
//   --help, --version           print and end; no display and no window are needed
//   --set-service-password      stores the service password's verifier (servicepasswordsetup.h)
//   --self-test                 starts, opens both modules, ends (selftest.h)
// Returns the exit status when the command line held one of them, or nothing when the window
// starts as usual: without them every argument is left to QApplication, as Qt's own options
// (-platform, -style, ...) are.
std::optional<int> runCommandLine(int &argc, char **argv);

} // namespace zel
