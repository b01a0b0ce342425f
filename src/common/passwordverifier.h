#pragma once

#include <QByteArray>
#include <QString>

namespace zel {

// Password verifiers (Argon2id, libsodium's crypto_pwhash_str): what the program keeps in place
// of a password. A verifier names its own algorithm, salt and limits, so verifiers made with
// other limits keep working.
namespace PasswordVerifier {

// What making a verifier costs. Interactive is the library's level for interactive logins
// (about a tenth of a second and 64 MiB per check), the one for real passwords; Minimal is for
// throw-away verifiers that are checked many times, such as test fixtures.
enum class Cost { Interactive, Minimal };
// Failed: the check could not be made (the library unusable, or out of memory).
enum class Verdict { Match, Mismatch, Failed };

// A new verifier of `password` (UTF-8) with a fresh salt. Empty when it cannot be made (out of
// memory). Slow by design: off the event thread where many are made.
QString make(const QString &password, Cost cost = Cost::Interactive);

// Whether `entry` is the password of `verifier`; no password matches a malformed verifier.
// Slow by design, as make().
Verdict check(const QString &verifier, const QString &entry);
inline bool matches(const QString &verifier, const QString &entry)
{
    return check(verifier, entry) == Verdict::Match;
}
// A verifier as make() writes them (Argon2id), not a password or other text.
bool looksLikeVerifier(const QString &verifier);

// Overwrites the characters of `text` before it is dropped, so that a typed password does not
// linger in freed memory.
void wipe(QString &text);

} // namespace PasswordVerifier
} // namespace zel
