#include "tcpusertable.h"

#include "common/fetch.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <sodium.h>

namespace zel {

namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QString verifierPart(const QString &entry)
{
    const qsizetype at = entry.indexOf(u'^');
    return at < 0 ? QString() : trimSpaces(QStringView(entry).sliced(at + 1));
}

} // namespace

QString TcpUserTable::entryName(const QString &entry)
{
    return trimSpaces(QStringView(entry).left(entry.indexOf(u'^')));
}

bool TcpUserTable::isValidName(const QString &name)
{
    if (name.isEmpty() || name != trimSpaces(name))
        return false;
    for (const QChar c : name) {
        if (c == u'^' || c == u'"' || c.unicode() < 0x20)
            return false;
    }
    return true;
}

QStringList TcpUserTable::names() const
{
    QStringList list;
    for (const QString &entry : m_entries)
        list << entryName(entry);
    return list;
}

QStringList TcpUserTable::verifiersOf(const QString &name) const
{
    QStringList verifiers;
    for (const QString &entry : m_entries) {
        if (entryName(entry) == name)
            verifiers << verifierPart(entry);
    }
    return verifiers;
}

QString TcpUserTable::anyVerifier() const
{
    for (const QString &entry : m_entries) {
        const QString verifier = verifierPart(entry);
        if (looksLikeVerifier(verifier))
            return verifier;
    }
    return {};
}

void TcpUserTable::setUser(const QString &name, const QString &verifier)
{
    const QString entry = name + u'^' + verifier;
    bool replaced = false;
    for (QString &existing : m_entries) {
        if (entryName(existing) == name) {
            existing = entry;
            replaced = true;
        }
    }
    if (!replaced)
        m_entries << entry;
}

QString TcpUserTable::makeVerifier(const QString &password, Cost cost)
{
    if (!sodiumReady())
        return {};
    const QByteArray secret = password.toUtf8();
    const bool interactive = cost == Cost::Interactive;
    const unsigned long long ops
        = interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const size_t mem
        = interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, secret.constData(), size_t(secret.size()), ops, mem) != 0)
        return {};
    return QString::fromLatin1(out);
}

TcpUserTable::Verdict TcpUserTable::check(const QString &verifier, const QString &password)
{
    if (!sodiumReady())
        return Verdict::Failed;
    if (!looksLikeVerifier(verifier))
        return Verdict::Mismatch; // no password matches what is not a verifier
    const QByteArray stored = verifier.toLatin1();
    const QByteArray secret = password.toUtf8();
    errno = 0;
    if (crypto_pwhash_str_verify(stored.constData(), secret.constData(), size_t(secret.size()))
        == 0)
        return Verdict::Match;
    // Out of memory for the 64 MiB a check takes: the check did not happen.
    return errno == ENOMEM ? Verdict::Failed : Verdict::Mismatch;
}

bool TcpUserTable::looksLikeVerifier(const QString &verifier)
{
    return verifier.startsWith(u"$argon2id$") && verifier.size() < crypto_pwhash_STRBYTES;
}

bool TcpUserTable::readFile(const QString &path, QStringList *entries, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.errorString();
        return false;
    }
    entries->clear();
    QStringList bad;
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (isValidName(entryName(line)) && looksLikeVerifier(verifierPart(line)))
            *entries << entryName(line) + u'^' + verifierPart(line);
        else
            bad << QString::number(lineNumber);
    }
    error->clear();
    if (!bad.isEmpty())
        *error = u"not a name and a password verifier on line "_qs + bad.join(u", ");
    return true;
}

bool TcpUserTable::writeFile(const QString &path, const QStringList &entries, QString *error)
{
    QSaveFile file(path);
    // Verifiers are not passwords, but they are what an offline guesser would start from.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *error = file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const QString &entry : entries)
        file.write(entry.toUtf8() + '\n');
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace zel
