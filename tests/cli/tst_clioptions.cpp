// The command line as typed: what each subcommand takes, and every usage error with its exit
// status 2 and the one line that says what is wrong.
#include "clihelp.h"
#include "clioptions.h"

#include <QTest>

using namespace zel::cli;

namespace {

// Puts the program's name in front, as in a real argument list, and splits at spaces. "ports -h"
// becomes three arguments, and an empty line leaves just the name. An argument that is empty or
// contains a space cannot be written this way.
ParsedCommandLine parse(const QString &line)
{
    return parseCommandLine(
        QStringList { QStringLiteral("zelwifi-cli") } + line.split(u' ', Qt::SkipEmptyParts));
}

} // namespace

// A parsed line gives either options to run with or an outcome to exit with. The tests check which
// of the two came back before they look at its contents.
class TstCliOptions : public QObject
{
    Q_OBJECT

private slots:
    void usageErrors_data()
    {
        // Each row is a line as typed and a piece of the reason it must give. A piece is enough,
        // so the wording around it may change.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown subcommand") << "fetch"
                                            << "unknown subcommand \"fetch\"";
        QTest::newRow("read without a link") << "read"
                                             << "--serial DEVICE or --udp ADDR";
        // Two links and no link at all give the same reason, since exactly one is wanted.
        QTest::newRow("both links") << "read --serial /dev/ttyS0 --udp 10.0.0.1"
                                    << "--serial DEVICE or --udp ADDR";
        // A host name is refused; the link takes a numeric address.
        QTest::newRow("udp needs an address") << "read --udp module.local"
                                              << "IPv4 address";
        QTest::newRow("password on serial") << "read --serial /dev/ttyS0 --password x"
                                            << "--password belongs to a --udp link";
        QTest::newRow("baud not a number") << "read --serial /dev/ttyS0 --baud fast"
                                           << "--baud";
        QTest::newRow("bad framing") << "read --serial /dev/ttyS0 --framing 9X1"
                                     << "--framing";
        // This pair is refused for read, whereas write takes --json and --profile together, as
        // takesEachSubcommandsOptions() shows.
        QTest::newRow("json and profile") << "read --serial /dev/ttyS0 --json --profile a.ini"
                                          << "either, not both";
        QTest::newRow("diff needs a profile") << "diff --serial /dev/ttyS0"
                                              << "--profile FILE";
        QTest::newRow("write needs a profile") << "write --udp 10.0.0.1"
                                               << "--profile FILE";
        // Group names are turned to upper case before they are looked up, so "wan" is reported as
        // "WAN" and "sta" passes.
        QTest::newRow("unknown group") << "write --udp 10.0.0.1 --profile p.ini --groups sta,wan"
                                       << "not \"WAN\"";
        // A lone comma has nothing on either side. That is reported as an empty choice, not as an
        // unknown group.
        QTest::newRow("no group") << "write --udp 10.0.0.1 --profile p.ini --groups ,"
                                  << "at least one";
        QTest::newRow("at without a command") << "at --serial /dev/ttyS0"
                                              << "at least one command";
        // Loose words are an error for read, while at takes them as its commands.
        QTest::newRow("stray argument") << "read --serial /dev/ttyS0 extra"
                                        << "unexpected argument";
        // Options belong to a subcommand: ports has no link, so --serial is as unknown to it as a
        // misspelt option.
        QTest::newRow("option of another subcommand") << "ports --serial /dev/ttyS0"
                                                      << "Unknown option 'serial'";
        QTest::newRow("wait not a number") << "discover --wait soon"
                                           << "--wait";
        QTest::newRow("local address") << "discover --local-ip eth0"
                                       << "--local-ip";
        // A number, but above 65535, the highest UDP port.
        QTest::newRow("rx port") << "discover --rx-port 70000"
                                 << "--rx-port";
    }

    void usageErrors()
    {
        QFETCH(QString, line);
        QFETCH(QString, reason);
        const ParsedCommandLine parsed = parse(line);
        // No options may come back with an error, or a caller could go on with a half-understood
        // command line.
        QVERIFY(!parsed.options);
        QCOMPARE(parsed.outcome.status, ExitStatus::Usage);
        QVERIFY2(parsed.outcome.reason.contains(reason), qPrintable(parsed.outcome.reason));
        // One plain line for standard error.
        QVERIFY(!parsed.outcome.reason.contains(u'\n'));
    }

    void takesEachSubcommandsOptions()
    {
        const ParsedCommandLine write = parse(
            QStringLiteral("write --serial /dev/ttyUSB0 --baud 9600 --framing 7e1 --profile p.ini "
                           "--groups common,STA --changed-only --no-verify --follow --json"));
        // A failed check leaves the function here, so the options are not dereferenced below when
        // there are none.
        QVERIFY2(write.options, qPrintable(write.outcome.reason));
        const CliOptions &w = *write.options;
        QCOMPARE(w.subcommand, Subcommand::Write);
        QCOMPARE(w.link.kind, LinkOptions::Kind::Serial);
        QCOMPARE(w.link.device, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(w.link.baud, 9600);
        // Typed as "7e1": the letter for the parity is stored in upper case.
        QCOMPARE(w.link.framing, QStringLiteral("7E1"));
        // In the order they go out whatever the order typed: the UART last.
        QCOMPARE(w.groups, (QStringList { "STA", "COMMON" }));
        QVERIFY(w.changedOnly && !w.verify && w.follow && w.json && !w.yes);
        // Following needs the restart.
        QVERIFY(w.restart);

        const ParsedCommandLine at
            = parse(QStringLiteral("at --udp 10.0.0.7 --password s3cret AT+WMODE AT+WSSSID=Lab"));
        QVERIFY2(at.options, qPrintable(at.outcome.reason));
        QCOMPARE(at.options->link.kind, LinkOptions::Kind::Udp);
        QCOMPARE(at.options->link.address, QStringLiteral("10.0.0.7"));
        // Whether a password was typed is kept apart from the password itself.
        QVERIFY(at.options->link.passwordGiven);
        QCOMPARE(at.options->link.password, QStringLiteral("s3cret"));
        // The commands keep the order in which they were typed, and an equals sign inside one does
        // not split it.
        QCOMPARE(at.options->commands, (QStringList { "AT+WMODE", "AT+WSSSID=Lab" }));

        const ParsedCommandLine write2 = parse(QStringLiteral("write --udp 10.0.0.1 --profile p"));
        QVERIFY(write2.options);
        // With no --groups the three groups are taken in sending order, COMMON last. Verifying is
        // on unless --no-verify is given; the restart is off unless something such as --follow
        // asks for it.
        QCOMPARE(write2.options->groups, (QStringList { "STA", "AP", "COMMON" }));
        QVERIFY(write2.options->verify && !write2.options->restart);
    }

    void helpAndVersionExitZero_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("overview") << "--help"
                                  << "Subcommands:";
        // A call without arguments is answered like --help and counts as success, not as a usage
        // error.
        QTest::newRow("nothing") << ""
                                 << "Subcommands:";
        // The version macro is a string literal, which the compiler joins to the text before it.
        QTest::newRow("version") << "--version"
                                 << "zelwifi-cli " ZEL_VERSION_TEXT;
        QTest::newRow("help read") << "help read"
                                   << "Usage: zelwifi-cli read LINK";
        // This line has neither link nor profile, so help has to be dealt with before the checks
        // that would refuse it.
        QTest::newRow("write --help") << "write --help"
                                      << "--changed-only";
        QTest::newRow("ports -h") << "ports -h"
                                  << "Usage: zelwifi-cli ports";
        // The rest of this line would be valid, yet --help wins and nothing is run.
        QTest::newRow("help of a valid call") << "diff --serial x --profile p --help"
                                              << "Usage: zelwifi-cli diff";
    }

    void helpAndVersionExitZero()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        const ParsedCommandLine parsed = parse(line);
        // Options are missing here just as after a usage error. The status tells the two apart,
        // and what is to be printed stands in text, not in the reason.
        QVERIFY(!parsed.options);
        QCOMPARE(parsed.outcome.status, ExitStatus::Done);
        QVERIFY2(parsed.text.contains(expected), qPrintable(parsed.text));
    }

    // Each subcommand's help names every option its parser takes.
    void helpListsEveryOption()
    {
        // The subcommands are written out by hand, so a new one has to be added here to be
        // covered.
        for (Subcommand s : { Subcommand::Ports, Subcommand::Discover, Subcommand::Read,
                 Subcommand::Diff, Subcommand::Write, Subcommand::At }) {
            const QString help = helpFor(s);
            for (const OptionHelp &option : optionsOf(s)) {
                // The last of an option's names is its long one, the form the help has to show.
                const QString name = QStringLiteral("--") + option.names.last();
                QVERIFY2(help.contains(name), qPrintable(subcommandName(s) + u' ' + name));
            }
        }
    }
};

// The main function made here creates no application object, so the parser and the help texts must
// work without one.
QTEST_APPLESS_MAIN(TstCliOptions)
#include "tst_clioptions.moc"
