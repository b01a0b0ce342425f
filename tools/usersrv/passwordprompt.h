#pragma once

#include <QString>
#include <optional>

namespace zel {

// Reads a password from the terminal without echoing it, or one line from stdin when stdin is
// not a terminal. Nothing when stdin has ended.
std::optional<QString> readPassword(const char *prompt);

} // namespace zel
