#include "tcploginverifier.h"

#include "components/tcpusertable.h"

#include <QThread>
#include <algorithm>

namespace zel {

namespace {

// Four checks at once are 256 MiB at the interactive cost; more would only queue for the cores.
constexpr int MaxParallelChecks = 4;

} // namespace

TcpLoginVerifier::TcpLoginVerifier(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, MaxParallelChecks));
}

TcpLoginVerifier::~TcpLoginVerifier()
{
    m_pool.clear();
    m_pool.waitForDone();
}

void TcpLoginVerifier::check(
    const QStringList &verifiers, const QString &decoy, const QString &password, Answer answer)
{
    m_pool.start([this, verifiers, decoy, password, answer = std::move(answer)]() mutable {
        bool accepted = false;
        for (const QString &verifier : verifiers)
            accepted = accepted || TcpUserTable::verify(verifier, password);
        if (verifiers.isEmpty())
            TcpUserTable::verify(decoy, password);
        // Queued to this object: dropped if it is gone by then, which its destructor's wait
        // for the running checks keeps from happening while this runs.
        QMetaObject::invokeMethod(
            this, [accepted, answer = std::move(answer)] { answer(accepted); },
            Qt::QueuedConnection);
    });
}

} // namespace zel
