// The simulated module's configuration and faults as JSON files.
#include "simfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace zel;
using namespace zel::test;
using namespace std::chrono_literals;

// Checks the simulator's configuration and its fault settings in both directions: objects written
// to JSON must read back equal, and malformed JSON must be refused. Both parsers start from a full
// set of values, factory defaults for the state and a given base for the faults, and replace only
// what the JSON names. The state altered by `changedState()` serves the round trip and a running
// simulator alike, so what was configured is also seen in the AT replies.
class TstModuleState : public QObject
{
    Q_OBJECT

private:
    // Changes fields of several kinds (strings, a list of records, an emptied list, a number, a
    // flag). A field lost in `toJson()` or `fromJson()` would come back with its factory value and
    // break the equality.
    static ModuleState changedState()
    {
        ModuleState state = ModuleState::factoryDefaults();
        state.workMode = "STA";
        // Holds a character that takes two bytes in UTF-8 and a comma, so both encoding and
        // separators are exercised.
        state.staSsid = QString::fromUtf8("Café, 2nd floor");
        state.networks = { { "3", "Lab", "02:00:00:00:00:09", "OPEN/NONE", 12 } };
        state.clients.clear();
        state.signalLevel = 40;
        state.pingReachable = false;
        return state;
    }

    // True only if every byte was accepted. Opening truncates the file, so each data row replaces
    // the last, and the `QFile` closes on return, before the test loads it.
    static bool writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    IsolatedEnvironment m_environment;

private slots:
    void jsonRoundTrip()
    {
        const ModuleState state = changedState();
        // `fromJson()` returns an optional; an empty one never equals a state, so a refused parse
        // fails here too.
        QCOMPARE(ModuleState::fromJson(state.toJson()), state);

        const QString path = QDir(m_environment.path()).filePath("state.json");
        QString error;
        QVERIFY2(state.saveFile(path, &error), qPrintable(error));
        QCOMPARE(ModuleState::loadFile(path, &error), state);
    }

    void keysLeftOutKeepFactoryValues()
    {
        const std::optional<ModuleState> state
            = ModuleState::fromJson({ { "workMode", "APSTA" }, { "signalLevel", 5 } });
        QVERIFY(state);
        // Comparing whole states also proves that no key besides the two given was touched.
        ModuleState expected = ModuleState::factoryDefaults();
        expected.workMode = "APSTA";
        expected.signalLevel = 5;
        QCOMPARE(*state, expected);
    }

    void badFilesAreReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("unknown key") << QByteArray(R"({"workmode": "AP"})") << "workmode";
        QTest::newRow("wrong type") << QByteArray(R"({"workMode": 3})") << "workMode";
        QTest::newRow("bad network") << QByteArray(R"({"networks": [{"ssid": "x"}]})") << "network";
        QTest::newRow("not an object") << QByteArray("[]") << "object";
        // An empty part is contained in any text, so for this row only the non-empty message
        // counts.
        QTest::newRow("not JSON") << QByteArray("{") << "";
    }
    void badFilesAreReported()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, errorPart);
        const QString path = QDir(m_environment.path()).filePath("bad.json");
        QVERIFY(writeFile(path, content));
        QString error;
        QVERIFY(!ModuleState::loadFile(path, &error));
        // The search is case-sensitive: the message must quote "workmode" as the file spells it,
        // not the valid key "workMode".
        QVERIFY2(!error.isEmpty() && error.contains(errorPart), qPrintable(error));
    }

    void simulatorAnswersFromTheGivenState()
    {
        SimFixture f(changedState());
        // The AT commands below are sent only after the switch to command mode.
        f.enterCommandMode();
        QCOMPARE(f.command("AT+WMODE"), framed("+ok=STA"));
        QCOMPARE(f.command("AT+WSSSID"), framed("+ok=Caf\xc3\xa9, 2nd floor"));
        QCOMPARE(f.command("AT+PING=host"), framed("+ok=Timeout"));
    }

    void faultsFromJson()
    {
        // `echo` is absent from the JSON and must survive; `replyDelay` is present, so its 20 ms
        // must give way to 150 ms.
        SimFaults base;
        base.echo = true;
        base.replyDelay = 20ms;
        // Command names are given in lower case and once with a leading space, yet are expected
        // trimmed and in upper case, as " AT+MID" becomes "AT+MID".
        const QJsonObject json { { "silent", true }, { "errorCommands", QJsonArray { "at+wmode" } },
            { "delayMs", 150 }, { "garbage", "\u00ff\r\n" }, { "unplugAfter", 4 },
            { "commandDelayMs", QJsonObject { { "at+wscan", 1200 } } }, { "paceMs", 5 },
            { "commandPaceMs", QJsonObject { { "AT+WSCAN", 100 } } },
            { "dropCommands", QJsonArray { "discovery", " AT+MID" } }, { "dropEvery", 3 },
            { "keepValues", QJsonObject { { "at+wsssid", "Stubborn" } } },
            { "setAnswer", "+ok=" }, { "splitMs", 40 },
            { "keepCommands", QJsonArray { "at+wsssid" } }, { "uartAtRestart", true } };
        const std::optional<SimFaults> faults = SimFaults::fromJson(json, base);
        QVERIFY(faults);
        QVERIFY(faults->silent);
        QVERIFY(faults->echo); // not in the file: kept from the base
        QCOMPARE(faults->errorCommands, QSet<QString> { "AT+WMODE" });
        QCOMPARE(faults->replyDelay, 150ms);
        QCOMPARE(faults->garbage, QByteArray("\xff\r\n"));
        QCOMPARE(faults->unplugAfter, 4);
        // A command's own delay wins over the general one: 1200 ms for AT+WSCAN, while AT+WMODE
        // has no entry and falls back to 150 ms. Pacing follows the same rule.
        QCOMPARE(faults->delayFor("AT+WSCAN"), 1200ms);
        QCOMPARE(faults->delayFor("AT+WMODE"), 150ms);
        QCOMPARE(faults->paceFor("AT+WSCAN"), 100ms);
        QCOMPARE(faults->paceFor("AT+WALK"), 5ms);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(faults->dropCommands, (QSet<QString> { "DISCOVERY", "AT+MID" }));
        QCOMPARE(faults->dropEvery, 3);
        QCOMPARE(faults->keptValues, (QMap<QString, QString> { { "AT+WSSSID", "Stubborn" } }));
        QCOMPARE(faults->setAnswer, QStringLiteral("+ok="));
        QCOMPARE(faults->splitPause, 40ms);
        QCOMPARE(faults->keepCommands, QSet<QString> { "AT+WSSSID" });
        QVERIFY(faults->uartAtRestart);
        // Read back over default faults instead of `base`, so `toJson()` itself must carry `echo`.
        QCOMPARE(SimFaults::fromJson(faults->toJson(), {}), faults);
        QVERIFY(!SimFaults::fromJson({ { "uartAtRestart", 1 } }, {}));

        // `true` selects the built-in garbage, while a string supplies its own bytes.
        QCOMPARE(
            SimFaults::fromJson({ { "garbage", true } }, {})->garbage, SimFaults::defaultGarbage());
        QVERIFY(!SimFaults::fromJson({ { "delayMs", -1 } }, {}));
        QVERIFY(
            !SimFaults::fromJson({ { "commandDelayMs", QJsonObject { { "AT+WSCAN", -1 } } } }, {}));
        QVERIFY(!SimFaults::fromJson({ { "commandPaceMs", 100 } }, {}));
        // Each character stands for one byte: U+00FF above became 0xFF, and U+0100 is the first
        // that no longer fits.
        QVERIFY(!SimFaults::fromJson({ { "garbage", "\u0100" } }, {}));
        // The misspelling is deliberate: an unknown key is refused rather than ignored.
        QVERIFY(!SimFaults::fromJson({ { "slient", true } }, {}));
        QVERIFY(!SimFaults::fromJson({ { "dropCommands", "AT+MID" } }, {}));
        QVERIFY(!SimFaults::fromJson({ { "dropEvery", -2 } }, {}));
        QVERIFY(!SimFaults::fromJson({ { "keepValues", QJsonObject { { "AT+WSSSID", 1 } } } }, {}));
        QVERIFY(!SimFaults::fromJson({ { "setAnswer", true } }, {}));
    }
};

QTEST_GUILESS_MAIN(TstModuleState)
#include "tst_modulestate.moc"
