/*
 * Checks how an outgoing line is framed, sent and retried, without opening a serial port. A
 * scripted writer takes the port's place: it collects the bytes of successful writes and fails
 * others with the codes it was handed. The data-driven tests run a SendStep against it and compare
 * the wire bytes, or a one-line text of each outcome, with fixed rows. The spacing wait and the
 * open-failure texts are checked directly, as plain functions of their arguments.
 */
#include "common/wirecodec.h"
#include "components/comerrors.h"
#include "components/serialsend.h"

#include <QTest>

using namespace zel;

namespace {

// A port that records what is written and fails with the codes it is given, one per write.
class ScriptedWriter final : public SerialWriter
{
public:
    QByteArray written;
    // Used up from the front, one code per write; 0 stands for a success, and once the list is
    // empty further writes succeed.
    QList<int> failures;

    bool isOpen() const override { return true; }
    bool canWrite(Millis) override { return true; }
    void sendBytes(const QByteArray &bytes) override
    {
        m_error = failures.isEmpty() ? 0 : failures.takeFirst();
        if (m_error == 0)
            written += bytes;
    }
    int lastError() const override { return m_error; }
    QString lastErrorDesc() const override
    {
        // The same text goes with any nonzero code, so a report that lacks "Broken pipe" shows
        // that its text did not come from the port.
        return m_error ? QStringLiteral("Broken pipe") : QString();
    }

private:
    int m_error = 0;
};

// Turns an outcome into one comparable line, such as "retry 4:err - Broken pipe", with several
// reports joined by semicolons. Without reports the blank after the disposition stays, hence "sent
// " and "retry " in the rows.
QString describe(const SendOutcome &out)
{
    // Indexed by the numeric value of the disposition, so the order must match the enumerators of
    // SendOutcome.
    static const char *names[] = { "sent", "retry", "dropped" };
    QStringList texts;
    for (const ComErrorReport &report : out.reports)
        texts << QStringLiteral("%1:%2").arg(report.code).arg(report.text);
    return QLatin1String(names[out.disposition]) + QLatin1Char(' ') + texts.join(u';');
}

} // namespace

class TstSerialSend : public QObject
{
    Q_OBJECT

private slots:
    void framing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("useCRC");
        QTest::addColumn<QString>("rs485adr"); // empty: RS-485 off
        QTest::addColumn<bool>("generalCall");
        QTest::addColumn<bool>("autoCR");
        QTest::addColumn<QString>("startStr");
        QTest::addColumn<QByteArray>("wire");

        const auto row
            = [](const char *name, const char *text, bool useCRC, const char *rs485adr,
                  bool generalCall, bool autoCR, const char *startStr, const QByteArray &wire) {
                  QTest::newRow(name)
                      << QString::fromLatin1(text) << useCRC << QString::fromLatin1(rs485adr)
                      << generalCall << autoCR << QString::fromLatin1(startStr) << wire;
              };
        row("checksum: 65 + 84 = 149", "AT", true, "", false, true, "", "$#149@AT\r");
        row("checksum ignores start string and AutoCR", "AT", true, "", false, false, ">",
            "$#149@AT\r");
        // The sum is written whole, however large: no byte-sized checksum.
        row("checksum above 255: 65 + 84 + 43 + 90 = 282", "AT+Z", true, "", false, true, "",
            "$#282@AT+Z\r");
        row("plain line", "AT", false, "", false, true, "", "AT\r");
        row("plain packet", "AT", false, "", false, false, "", "AT");
        row("start string", "AT", false, "", false, true, ">>", ">>AT\r");
        // The address goes out as one raw byte ahead of the line. Octal escapes end after three
        // digits at most, whereas a hexadecimal escape would swallow the A of AT as a further
        // digit.
        row("address decimal", "AT", false, "5", false, true, "", "\005AT\r");
        row("address hexadecimal", "AT", false, "$1F", false, true, "", "\037AT\r");
        // Text that is no number falls back to address 16, octal 020.
        row("address not a number", "AT", false, "abc", false, true, "", "\020AT\r");
        row("address above 127", "AT", false, "200", false, true, "", "\310AT\r");
        // A general call replaces the configured address 7 by 255, octal 377.
        row("general call", "AT", false, "7", true, true, "", "\377AT\r");
        row("address before checksum", "AT", true, "abc", false, true, "", "\020$#149@AT\r");
    }

    void framing()
    {
        QFETCH(QString, text);
        QFETCH(bool, useCRC);
        QFETCH(QString, rs485adr);
        QFETCH(bool, generalCall);
        QFETCH(bool, autoCR);
        QFETCH(QString, startStr);
        QFETCH(QByteArray, wire);

        // RS-485 has no column of its own: a row switches it on by giving an address.
        const SendFraming framing { useCRC, !rs485adr.isEmpty(), autoCR, rs485adr, startStr };
        ScriptedWriter port;
        SendStep step;
        const SendOutcome out
            = step.run(port, { text, generalCall }, framing, [] { return false; });
        QCOMPARE(out.disposition, SendOutcome::Sent);
        QCOMPARE(port.written, wire);
        // The framed line is what went out, less start string and CR.
        QCOMPARE(out.framed, frameLine({ text, generalCall }, framing));
        QVERIFY(wire.contains(encodeWire(out.framed)));
    }

    void failureCounter_data()
    {
        QTest::addColumn<bool>("useCRC");
        QTest::addColumn<QList<int>>("codes"); // one per attempt, 0 = success
        QTest::addColumn<QStringList>("outcomes");

        const QString err = QStringLiteral("4:err - Broken pipe");
        // Three failures ask for a retry, and the fourth drops the line with a second report. The
        // fifth attempt is a plain retry again, so the drop has started the count anew.
        QTest::newRow("reported each time, dropped at the fourth failure")
            << false << QList<int> { 4, 4, 4, 4, 4 }
            << QStringList { "retry " + err, "retry " + err, "retry " + err,
                   "dropped " + err + ";" + err, "retry " + err };
        // The codes 4, 0, 4, 4, 4 hold four failures, and the last one drops the line although a
        // write succeeded in between.
        QTest::newRow("a success does not reset the counter")
            << false << QList<int> { 4, 0, 4, 4, 4 }
            << QStringList { "retry " + err, "sent ", "retry " + err, "retry " + err,
                   "dropped " + err + ";" + err };
        const QString frame = QStringLiteral("9999:9999 - Synaser Eror: ErrFrame");
        QTest::newRow("ErrFrame is retried for ever")
            << false << QList<int> { 9999, 9999, 9999, 9999, 9999, 9999 }
            << QStringList(6, "retry " + frame);
        const QString timeout = QStringLiteral("9997:9997 - Synaser Eror: ErrTimeout");
        QTest::newRow("library codes have their own texts")
            << false << QList<int> { 9997, 9997, 9997, 9997 }
            << QStringList { "retry " + timeout, "retry " + timeout, "retry " + timeout,
                   "dropped " + timeout + ";9997:999 - Synaser ErrFrame" };
        QTest::newRow("9991 counts as a platform code")
            << false << QList<int> { 9991 } << QStringList { "retry 9991:err - Broken pipe" };
        // The three retries carry no report, and the drop carries one instead of the two seen
        // without the checksum.
        QTest::newRow("checksum framing reports only the drop")
            << true << QList<int> { 4, 4, 4, 4 }
            << QStringList { "retry ", "retry ", "retry ", "dropped " + err };
    }

    void failureCounter()
    {
        QFETCH(bool, useCRC);
        QFETCH(QList<int>, codes);
        QFETCH(QStringList, outcomes);

        ScriptedWriter port;
        port.failures = codes;
        // One SendStep serves all attempts because the failure count lives in it between runs; a
        // new one per attempt would not get to the fourth failure.
        SendStep step;
        SendFraming framing;
        framing.useCRC = useCRC;
        QStringList got;
        for (qsizetype i = 0; i < codes.size(); ++i)
            got << describe(
                step.run(port, { QStringLiteral("AT") }, framing, [] { return false; }));
        QCOMPARE(got, outcomes);
    }

    // The wait of a queued line for the data it may have to read first.
    void sendWaitKeepsLinesApart_data()
    {
        QTest::addColumn<int>("sinceLastWrite"); // -1: nothing written since the port opened
        QTest::addColumn<int>("wait");
        QTest::newRow("first line on the port") << -1 << 0;
        QTest::newRow("queued with the line before") << 0 << 10;
        // What is left of the spacing: 10 - 3 = 7 ms. From 10 ms on the wait is 0 and does not go
        // negative.
        QTest::newRow("within the spacing") << 3 << 7;
        QTest::newRow("just at the spacing") << 10 << 0;
        QTest::newRow("after a quiet spell") << 2500 << 0;
    }
    void sendWaitKeepsLinesApart()
    {
        QFETCH(int, sinceLastWrite);
        QFETCH(int, wait);
        // An empty optional keeps "nothing written yet" apart from "written 0 ms ago": the first
        // waits 0 ms, the second the full 10.
        const std::optional<Millis> since
            = sinceLastWrite < 0 ? std::nullopt : std::optional(Millis(sinceLastWrite));
        QCOMPARE(sendWait(since, Millis(10)).count(), wait);
    }

    void openFailureTextsSayWhatToDo()
    {
        using namespace comerror;
        const QString system = QStringLiteral("Permission denied");
        const QString denied = openFailureText(
            OpenFailure::PermissionDenied, system, QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(denied.startsWith(system));
        QVERIFY(denied.contains(QLatin1String("sudo usermod -aG dialout $USER")));
        QVERIFY(denied.contains(QLatin1String("log out and in again")));
        const QString busy
            = openFailureText(OpenFailure::Busy, system, QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(busy.contains(QLatin1String("ModemManager")));
        QVERIFY(busy.contains(QLatin1String("/dev/ttyUSB0")));
        // A failure without advice of its own passes the system's text through unchanged.
        QCOMPARE(
            openFailureText(OpenFailure::Other, QStringLiteral("No such file or directory"), {}),
            QStringLiteral("No such file or directory"));
        QCOMPARE(classifyOpenFailure(QSerialPort::DeviceNotFoundError, {}), OpenFailure::Other);
    }
};

QTEST_GUILESS_MAIN(TstSerialSend)
#include "tst_serialsend.moc"
