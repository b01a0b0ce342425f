#pragma once

#include <cstdio>

namespace zel {

// The option with which whoever installs the program sets the service password.
inline constexpr const char *SetServicePasswordOption = "--set-service-password";

// Asks for the new service password twice on `in` (without echo when it is a terminal; a pipe
// gives one line each) with the prompts on `out`, and stores its Argon2id verifier as
// "ServicePassword" in the user's settings. The password itself is kept nowhere. Returns the
// program's exit status: 0 when the verifier was stored.
int setServicePassword(std::FILE *in, std::FILE *out);

} // namespace zel
