#pragma once

#include "components/tcpusertable.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <functional>

namespace zel {

// Checks passwords against Argon2id verifiers on two threads of its own, so that a burst of
// logins neither stalls the event thread nor takes every core (nor, at 64 MiB a check, the
// memory of one check per client at once). Answers come on the owner's thread, in no set order.
class TcpLoginVerifier : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(TcpUserTable::Verdict verdict)>;

    explicit TcpLoginVerifier(QObject *parent = nullptr);
    // Drops the checks that have not started and waits for those that have (a fraction of a
    // second each); their answers are not given.
    ~TcpLoginVerifier() override;

    // Match when `password` matches one of `verifiers`; Failed when a check could not be made
    // and none matched. With no verifiers, the password is checked against `decoy` all the same
    // and the answer is Mismatch, so that it takes as long as a real one.
    void check(
        const QStringList &verifiers, const QString &decoy, const QString &password, Answer answer);

private:
    QThreadPool m_pool;
};

} // namespace zel
