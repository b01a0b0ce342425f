#pragma once

#include <QByteArray>
#include <QString>

namespace zel {

// Password verifiers (Argon2id, libsodium's crypto_pwhash_str): what the program keeps in place
// of a password. A verifier names its own algorithm, salt and limits, so verifiers made with
// other limits keep working.
namespace PasswordVerifier {

// A new verifier of `password` (UTF-8), with the library's limits for interactive logins
// (about a tenth of a second and 64 MiB). Empty when it cannot be made (out of memory).
QString make(const QString &password);

// Whether `entry` is the password of `verifier`. False for an empty or malformed verifier.
bool matches(const QString &verifier, const QString &entry);

// Overwrites the characters of `text` before it is dropped, so that a typed password does not
// linger in freed memory.
void wipe(QString &text);

} // namespace PasswordVerifier
} // namespace zel
