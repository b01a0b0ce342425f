#include "passwordverifier.h"

#include <cerrno>
#include <sodium.h>

namespace zel::PasswordVerifier {

namespace {

bool ready()
{
    // sodium_init() is safe to call more than once; below zero it could not start.
    static const bool initialised = sodium_init() >= 0;
    return initialised;
}

// The UTF-8 bytes of `text`, wiped when they go.
class SecretBytes
{
public:
    explicit SecretBytes(const QString &text)
        : m_bytes(text.toUtf8())
    { }
    ~SecretBytes() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;

    const char *data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

} // namespace

QString make(const QString &password, Cost cost)
{
    if (!ready())
        return {};
    const bool interactive = cost == Cost::Interactive;
    const unsigned long long ops
        = interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const size_t memory
        = interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    const SecretBytes bytes(password);
    char out[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(out, bytes.data(), bytes.size(), ops, memory) != 0)
        return {};
    return QString::fromLatin1(out);
}

Verdict check(const QString &verifier, const QString &entry)
{
    if (!ready())
        return Verdict::Failed;
    if (!looksLikeVerifier(verifier))
        return Verdict::Mismatch;
    const QByteArray stored = verifier.toLatin1();
    const SecretBytes bytes(entry);
    errno = 0;
    if (crypto_pwhash_str_verify(stored.constData(), bytes.data(), bytes.size()) == 0)
        return Verdict::Match;
    // Out of memory for what a check takes: the check did not happen.
    return errno == ENOMEM ? Verdict::Failed : Verdict::Mismatch;
}

bool looksLikeVerifier(const QString &verifier)
{
    return verifier.startsWith(u"$argon2id$") && verifier.size() < int(crypto_pwhash_STRBYTES);
}

void wipe(QString &text)
{
    // fill() writes into the string's own buffer once it is not shared with another copy.
    text.fill(QChar(u'\0'));
    text.clear();
}

} // namespace zel::PasswordVerifier
