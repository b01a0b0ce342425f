#pragma once

#include <QString>

namespace zel::bench {

// `clients` clients send random frames, bytes, logins and closes for `seconds`; then a fresh
// client must still log in and the server must end cleanly (and, in a sanitizer build, without
// a report on its stderr). Prints "key value" lines; nonzero on any failure.
int runFuzz(const QString &server, int clients, int seconds);

} // namespace zel::bench
