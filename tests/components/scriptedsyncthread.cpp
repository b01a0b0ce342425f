/*
 * Replaces the time queries of a TVxTimeSync with scripted ones that run on the component's own
 * scheduler. The script is held by reference and must outlive the component and its queries.
 */
#include "scriptedsyncthread.h"

namespace zel::test {

void TimeScript::install(TVxTimeSync &sync)
{
    sync.setSyncThreadFactory([this](TVxTimeSync &parent, const QString &host) {
        return new ScriptedSyncThread(parent, host, *this);
    });
}

ScriptedSyncThread::ScriptedSyncThread(TVxTimeSync &parent, const QString &host, TimeScript &script)
    : TVxSyncThread(parent, host)
    , m_script(script)
{
    ++m_script.m_alive;
}

ScriptedSyncThread::~ScriptedSyncThread()
{
    --m_script.m_alive;
}

void ScriptedSyncThread::Execute()
{
    // Recorded before the lookup, so silent hosts are listed too.
    m_script.m_queried << Host();
    const auto found = m_script.m_answers.constFind(Host());
    if (found == m_script.m_answers.cend())
        return; // silent
    // A copy, so changing the script later does not alter an answer already under way.
    const TimeScript::Answer answer = *found;
    parentSync().scheduler().singleShot(answer.delay, this, [this, answer] {
        if (answer.time.isValid())
            deliver(answer.time);
        end();
    });
}

} // namespace zel::test
