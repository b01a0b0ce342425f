#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <functional>

namespace zel {

// Checks passwords against Argon2id verifiers on a few threads of its own, so that a burst of
// logins neither stalls the event thread nor takes every core (nor, at 64 MiB a check, the
// memory of one check per client at once). Answers come on the owner's thread, in no set order.
class TcpLoginVerifier : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(bool accepted)>;

    explicit TcpLoginVerifier(QObject *parent = nullptr);
    // Drops the checks that have not started and waits for those that have (a fraction of a
    // second each); their answers are not given.
    ~TcpLoginVerifier() override;

    // Accepted when `password` matches one of `verifiers`. With none, the password is checked
    // against `decoy` all the same and refused, so that the answer takes as long as a real one.
    void check(
        const QStringList &verifiers, const QString &decoy, const QString &password, Answer answer);

private:
    QThreadPool m_pool;
};

} // namespace zel
