#pragma once

#include "common/passwordverifier.h"

#include <QString>
#include <QStringList>

namespace zel {

// The users who may log in to the TCP user server: one entry per user, the name, "^" and a
// verifier of the password (an Argon2id string of libsodium's crypto_pwhash_str, which holds
// its own salt and cost). The password itself is never kept, here or in a users file.
class TcpUserTable
{
public:
    // A verifier keeps its cost, so a table may mix both.
    using Cost = PasswordVerifier::Cost;
    using Verdict = PasswordVerifier::Verdict;

    void setEntries(const QStringList &entries) { m_entries = entries; }
    QStringList entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // The names in table order.
    QStringList names() const;
    // The verifiers of the entries named exactly `name`, in table order.
    QStringList verifiersOf(const QString &name) const;
    // A verifier of any entry: checking a password against it costs what a real check costs,
    // so that a name that is not in the table is not told apart by the time its refusal takes.
    QString anyVerifier() const;
    // Adds an entry, or replaces the verifier of the entries of that name.
    void setUser(const QString &name, const QString &verifier);

    // The name of an entry: the text before its first "^", stripped of spaces.
    static QString entryName(const QString &entry);
    // A name the protocol can carry: not empty, no "^", quote or line break, no outer spaces.
    static bool isValidName(const QString &name);

    // Verifiers as the program makes them everywhere (PasswordVerifier); slow by design, so
    // made and checked off the event thread when there are many.
    static QString makeVerifier(const QString &password, Cost cost = Cost::Interactive)
    {
        return PasswordVerifier::make(password, cost);
    }
    static Verdict check(const QString &verifier, const QString &password)
    {
        return PasswordVerifier::check(verifier, password);
    }
    static bool verify(const QString &verifier, const QString &password)
    {
        return PasswordVerifier::matches(verifier, password);
    }
    static bool looksLikeVerifier(const QString &verifier)
    {
        return PasswordVerifier::looksLikeVerifier(verifier);
    }

    // A users file: one entry per line, blank lines and lines starting with "#" skipped.
    // False with a reason when the file cannot be read or written; entries that are not
    // name "^" verifier are reported in `error` and left out.
    static bool readFile(const QString &path, QStringList *entries, QString *error);
    static bool writeFile(const QString &path, const QStringList &entries, QString *error);

private:
    QStringList m_entries;
};

} // namespace zel
