#pragma once

#include "components/tvxsyncthread.h"
#include "components/tvxtimesync.h"

#include <QHash>
#include <QStringList>

namespace zel::test {

// Servers for TVxTimeSync in virtual time: each host answers with a given time after a given
// delay, ends without an answer after a delay, or stays silent until dropped.
class TimeScript
{
public:
    struct Answer
    {
        Millis delay { 0 };
        QDateTime time; // invalid: ends without a time
    };

    void answer(const QString &host, Millis delay, const QDateTime &time)
    {
        m_answers.insert(host, Answer { delay, time });
    }
    void fail(const QString &host, Millis delay) { m_answers.insert(host, Answer { delay, {} }); }

    // Installs the script as the component's query factory.
    void install(TVxTimeSync &sync);

    // Hosts queried so far, in the order the queries were made.
    QStringList queried() const { return m_queried; }
    // Queries made and not yet deleted.
    int alive() const { return m_alive; }

private:
    friend class ScriptedSyncThread;

    QHash<QString, Answer> m_answers;
    QStringList m_queried;
    int m_alive = 0;
};

class ScriptedSyncThread : public TVxSyncThread
{
    Q_OBJECT

public:
    ScriptedSyncThread(TVxTimeSync &parent, const QString &host, TimeScript &script);
    ~ScriptedSyncThread() override;

    void Execute() override;

private:
    TimeScript &m_script;
};

} // namespace zel::test
