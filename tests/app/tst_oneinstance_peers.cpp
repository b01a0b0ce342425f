/*
 * Runs copies of a guarded program as separate processes and checks how they meet under one
 * instance name: a later copy ends by itself while the earlier one is told to come forward, and a
 * copy that was killed does not stop its successor. Peer starts a process and collects its
 * standard output. The tests poll that output for words on lines of their own, and start the next
 * copy only after the previous one has reported its state.
 */
#include "app/tvxoneinstance.h"
#include "testenvironment.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace zel;

namespace {

constexpr int Patience = 15000; // ms; starting a process on a loaded machine can be slow

// A guarded program in a process of its own (oneinstance_peer).
class Peer
{
public:
    explicit Peer(const QString &instanceName)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(test::binaryPath(QStringLiteral("oneinstance_peer")), { instanceName });
    }
    ~Peer()
    {
        // A failing check returns from the test early, so the process may still be running here.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(Patience);
        }
    }

    bool said(const QByteArray &word)
    {
        // Output arrives in pieces, so it is gathered over the calls and searched as a whole; a
        // word found once is found again later.
        m_output += m_process.readAllStandardOutput();
        return m_output.split('\n').contains(word);
    }
    bool finished() const { return m_process.state() == QProcess::NotRunning; }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

class TstOneInstancePeers : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

private slots:
    void secondCopyEndsAndFirstComesForward()
    {
        const QString name = QStringLiteral("{C77BE519-7CC3-4193-9D62-BB8071C31246}");
        Peer first(name);
        QTRY_VERIFY_WITH_TIMEOUT(first.said("alone"), Patience);

        // Started only after the first copy has said "alone", otherwise either of the two could
        // win the name.
        Peer second(name);
        QTRY_VERIFY_WITH_TIMEOUT(second.finished(), Patience);
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process().exitCode(), 0);
        QVERIFY(second.said("exist"));
        QVERIFY(!second.said("alone"));

        QTRY_VERIFY_WITH_TIMEOUT(first.said("forward"), Patience);
        QVERIFY(!first.finished());
    }

    void crashedCopyDoesNotBlockTheNext()
    {
        const QString name = QStringLiteral("{crashing}");
        {
            Peer crashing(name);
            QTRY_VERIFY_WITH_TIMEOUT(crashing.said("alone"), Patience);
            crashing.process().kill(); // SIGKILL: no clean-up of lock or socket
            QVERIFY(crashing.process().waitForFinished(Patience));
        }
        // Both leftovers must be there, or the takeover below would prove nothing.
        QVERIFY(QFile::exists(TVxOneInstance::lockFileFor(name)));
        QVERIFY(QFile::exists(TVxOneInstance::serverNameFor(name)));

        TVxOneInstance guard;
        // The spies are connected before the name is set, so a signal emitted during that call is
        // counted too.
        QSignalSpy alone(&guard, &TVxOneInstance::runAlone);
        QSignalSpy canShow(&guard, &TVxOneInstance::OnCanShow);
        guard.setInstanceName(name);
        QTRY_COMPARE_WITH_TIMEOUT(alone.count(), 1, Patience);
        QVERIFY(guard.isListening());

        // The copy that took over answers the next one.
        Peer next(name);
        QTRY_VERIFY_WITH_TIMEOUT(next.finished(), Patience);
        QCOMPARE(next.process().exitCode(), 0);
        QVERIFY(next.said("exist"));
        QTRY_COMPARE_WITH_TIMEOUT(canShow.count(), 1, Patience);
    }
};

QTEST_MAIN(TstOneInstancePeers)
#include "tst_oneinstance_peers.moc"
