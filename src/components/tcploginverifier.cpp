#include "tcploginverifier.h"

#include "components/tcpusertable.h"

#include <QThread>
#include <algorithm>

namespace zel {

namespace {

// Each check at the interactive cost fills 64 MiB of fresh pages. Two at once log 200 users in
// nearly as fast as four (9 s against 7 s), while four page-faulting at once stalled the event
// thread for more than half a second now and then (frame latency p99 40 ms against 660 ms).
constexpr int MaxParallelChecks = 2;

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
