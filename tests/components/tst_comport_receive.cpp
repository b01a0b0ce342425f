#include "common/wirecodec.h"
#include "components/serialframing.h"
#include "comportrig.h"
#include "ptypair.h"

#include <QTest>

using namespace zel;
using namespace zel::test;
using namespace std::chrono_literals;

// What the serial component delivers from the bytes a device sends, over a real pseudo-terminal.
class TstComPortReceive : public QObject
{
    Q_OBJECT

    std::unique_ptr<PtyPair> m_pty;
    std::unique_ptr<TVxComPort> m_port;
    std::unique_ptr<ComEvents> m_events;

    // Queues `command` as the rest of the program does and waits until the device has it.
    void send(const QString &command, const QString &atend, bool withCR)
    {
        m_port->SendStringEx(command, atend, withCR);
        const QByteArray expected = encodeWire(command) + (withCR ? "\r" : "");
        QCOMPARE(m_pty->readBytes(expected.size()), expected);
    }

private slots:
    void init()
    {
        m_pty = std::make_unique<PtyPair>();
        QVERIFY(m_pty->isValid());
        m_port = std::make_unique<TVxComPort>();
        m_events = std::make_unique<ComEvents>(*m_port);
        QVERIFY(openPort(*m_port, m_pty->path(), *m_events));
    }

    void cleanup()
    {
        QVERIFY(stopPort(*m_port));
        QCOMPARE(m_events->count("error"), 0);
        m_events.reset();
        m_port.reset();
        m_pty.reset();
    }

    void endMarkerOncePerQuietRun()
    {
        const QString marker = QStringLiteral("OK\r\n");
        send(QStringLiteral("AT+WMODE"), marker, true);
        QVERIFY(m_pty->write("+ok\r\n\r\n"));
        QTRY_COMPARE(m_events->received(), QStringList({ "+ok", marker }));
        const qint64 gap = m_events->at(m_events->indexOf(ComEvents::rx(marker)))
            - m_events->at(m_events->indexOf(ComEvents::rx("+ok")));
        QVERIFY2(gap >= 180 && gap < 1000, qPrintable(QString::number(gap)));

        // Quiet for several more empty reads: still one marker. Data arms the rule again.
        QTest::qWait(500);
        QCOMPARE(m_events->count(ComEvents::rx(marker)), 1);
        QVERIFY(m_pty->write("x\r\n"));
        QTRY_COMPARE(m_events->received(), QStringList({ "+ok", marker, "x", marker }));
    }

    void endMarkerWaitsForTheReply()
    {
        // The last reply's LF stays buffered; a slow module answers the next command only after
        // the two empty reads that the LF alone would produce.
        send(QStringLiteral("AT+WMODE"), QString(), true);
        QVERIFY(m_pty->write("+ok=STA\r\n\r\n"));
        QTRY_COMPARE(m_events->received(), QStringList({ "+ok=STA" }));

        send(QStringLiteral("AT+WSCAN"), QStringLiteral("+OK+"), true);
        QTest::qWait(600); // the module scans
        QCOMPARE(m_events->received(), QStringList({ "+ok=STA" }));
        QVERIFY(m_pty->write("+ok=\r\nCh,SSID,BSSID,Security,Indicator\r\n"));
        QTest::qWait(120); // the next network comes a little later
        QVERIFY(m_pty->write("6,Home,00:11:22:33:44:55,WPA2PSK/AES,80\r\n\r\n"));
        QTRY_COMPARE(m_events->received(),
            QStringList({ "+ok=STA", "+ok=", "Ch,SSID,BSSID,Security,Indicator",
                "6,Home,00:11:22:33:44:55,WPA2PSK/AES,80", "+OK+" }));
    }

    void endMarkerRule_data()
    {
        QTest::addColumn<QString>("reads");
        QTest::addColumn<QString>("markers");
        // S<n>: a command sent with n whole lines still buffered; L: a line read; E: an empty
        // read. Expected: M where the marker replaces the read.
        QTest::newRow("reply, then quiet: one marker") << "S0 L E E E E" << "- . . M . .";
        QTest::newRow("no line of the reply yet") << "S0 E E E" << "- . . .";
        QTest::newRow("no reply yet: the leftover LF's empty reads do nothing")
            << "L E E S0 E E E E L E E" << ". . M - . . . . . . M";
        QTest::newRow("lines buffered before the send neither arm nor count")
            << "S2 L L E E E" << "- . . . . .";
        QTest::newRow("a stale line, then the reply") << "S1 L E E L E E" << "- . . . . . M";
        QTest::newRow("data after a marker arms it again") << "S0 L E E E L E E"
                                                           << "- . . M . . . M";
        QTest::newRow("a new command disarms a count under way") << "S0 L E S0 E E"
                                                                << "- . . - . .";
    }

    void endMarkerRule()
    {
        QFETCH(QString, reads);
        QFETCH(QString, markers);
        EndMarkerRule rule;
        QStringList got;
        for (const QString &step : reads.split(u' ')) {
            if (step.startsWith(u'S')) {
                rule.commandSent(step.mid(1).toInt());
                got << QStringLiteral("-");
            } else {
                got << (rule.markerDue(step == u"E") ? QStringLiteral("M") : QStringLiteral("."));
            }
        }
        QCOMPARE(got.join(u' '), markers);
    }

    void deliveredText_data()
    {
        QTest::addColumn<bool>("withCR");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");

        // Packet mode sends with a marker set: it must never be produced.
        QTest::newRow("packet: at once, no CR needed") << false << QByteArray("a") << QStringList { "a" };
        QTest::newRow("packet: CR CR folds") << false << QByteArray("A\r\rB") << QStringList { "A\rB" };
        // One pass, pair by pair: the third CR is not folded into the first two.
        QTest::newRow("packet: three CRs fold once") << false << QByteArray("A\r\r\rB") << QStringList { "A\r\rB" };
        QTest::newRow("packet: leading LF dropped") << false << QByteArray("\nabc") << QStringList { "abc" };
        QTest::newRow("line: cut at CR, LF dropped") << true << QByteArray("one\r\ntwo\r") << QStringList { "one", "two" };
        QTest::newRow("line: empty line not delivered") << true << QByteArray("A\r\rB\r") << QStringList { "A", "B" };
        QTest::newRow("line: unterminated stays buffered") << true << QByteArray("A\rpartial") << QStringList { "A" };
    }

    void deliveredText()
    {
        QFETCH(bool, withCR);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);

        send(QStringLiteral("+++"), withCR ? QString() : QStringLiteral("MARK"), withCR);
        QVERIFY(m_pty->write(bytes));
        QTRY_COMPARE(m_events->received(), lines);
        QTest::qWait(350); // longer than a marker would take: nothing more arrives
        QCOMPARE(m_events->received(), lines);
    }

    void everyByteValuePassesIntact()
    {
        QByteArray all;
        QByteArray line; // everything but the CR that ends it
        for (int b = 0; b < 256; ++b) {
            all.append(char(b));
            if (b != '\r')
                line.append(char(b));
        }
        send(QStringLiteral("AT"), {}, true);
        QVERIFY(m_pty->write(line + '\r'));
        QTRY_COMPARE(m_events->received().size(), 1);
        QCOMPARE(encodeWire(m_events->received().first()), line);

        m_port->SendStringEx(decodeWire(all), {}, false);
        QCOMPARE(m_pty->readBytes(all.size()), all);
    }

    void longLineWithoutCrComesInPieces()
    {
        QByteArray data;
        while (data.size() < 64 * 1024)
            data.append(char('a' + data.size() % 26));
        send(QStringLiteral("AT"), {}, true);
        QVERIFY(m_pty->write(data + '\r'));
        QByteArray got;
        QVERIFY(QTest::qWaitFor([&] {
            got.clear();
            for (const QString &piece : m_events->received())
                got += encodeWire(piece);
            return got.size() >= data.size();
        }, 10000));
        QCOMPARE(got, data);
        for (const QString &piece : m_events->received())
            QVERIFY(piece.size() <= 4096);
    }
};

QTEST_GUILESS_MAIN(TstComPortReceive)
#include "tst_comport_receive.moc"
