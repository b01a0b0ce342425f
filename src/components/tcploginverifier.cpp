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
        using Verdict = TcpUserTable::Verdict;
        Verdict verdict = Verdict::Mismatch;
        for (const QString &verifier : verifiers) {
            const Verdict one = TcpUserTable::check(verifier, password);
            if (one == Verdict::Match || verdict == Verdict::Mismatch)
                verdict = one;
            if (verdict == Verdict::Match)
                break;
        }
        if (verifiers.isEmpty())
            TcpUserTable::check(decoy, password);
        // Queued to this object: dropped if it is gone by then, which its destructor's wait
        // for the running checks keeps from happening while this runs.
        QMetaObject::invokeMethod(
            this, [verdict, answer = std::move(answer)] { answer(verdict); }, Qt::QueuedConnection);
    });
}

} // namespace zel
