// The checks before a write: each value's form against its command (FieldRules), every problem of
// a group in one message with every field marked (WriteCheck), and how two values of a field are
// compared after a write.
#include "config/fieldrules.h"
#include "config/moduleconfig.h"
#include "config/writecheck.h"
#include "fieldexpect.h"
#include "memorysettings.h"
#include "writeexpect.h"

#include <QTest>

using namespace zel;

namespace {

// Each test that needs a configuration builds its own Record, so an edit or a mark left by one
// case can't reach the next.
struct Record
{
    // The default fills every field with a sound value, so a problem found later comes from the
    // test's own edit and not from a gap in the setup.
    explicit Record(const QStringList &presets = WriteExpect::allPresets())
    {
        // A bad preset ends the whole run through qFatal. QVERIFY would only return from this
        // constructor, and the test would go on with a half filled record.
        const QString problems = presetFields(config, presets);
        if (!problems.isEmpty())
            qFatal("%s", qPrintable(problems));
    }
    // Must stay declared above config: members are built in this order, and config is handed
    // settings in its initializer. Destruction runs the other way round, so settings also outlives
    // config.
    test::MemorySettings settings;
    ModuleConfig config { settings };
};

// Sets the complete presets and then `presets` as a read does: the encryption lists follow the
// authentications first.
void setWithDependentLists(ModuleConfig &config, const QStringList &extra)
{
    // The extra entries stand after the full presets, so a field named in both ends with the extra
    // value. For example, cbxAuth is first OPEN and then WPA2PSK.
    const QStringList presets = WriteExpect::allPresets() + extra;
    if (!presetFields(config, presets).isEmpty())
        qFatal("presets");
    // The two handlers run between the passes because the choices for encryption depend on the
    // authentication set by the first pass. The second pass then sets every value again, so that
    // an entry such as cbxEncrypt=AES holds against the lists as they stand now.
    config.cbxAuthChange();
    config.cbxAPauthChange();
    if (!presetFields(config, presets).isEmpty())
        qFatal("presets");
}

// Keeps the order and any repeats of the problems, so comparing the result with an expected list
// also checks the sequence and that no field is named twice.
QStringList fieldsOf(const QList<FieldProblem> &problems)
{
    QStringList names;
    for (const FieldProblem &problem : problems)
        names << ModuleConfig::objectName(problem.field);
    return names;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
// row. A new case is therefore usually just a new row.
class TstWriteCheck : public QObject
{
    Q_OBJECT

private slots:
    // One value at a time, in a record whose other values are sound: empty `reason` means the
    // module takes it, otherwise the reason must contain it.
    void valueForms_data()
    {
        // The context holds extra presets written as object=value, needed where a rule depends on
        // other fields. The field is given by its object name and looked up in valueForms().
        QTest::addColumn<QStringList>("context");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");
        const QStringList none;
        // Only a part of the expected reason, because valueForms() tests with contains(). The rows
        // can leave out the quoted value that stands before it in a full message.
        const QString ip = "is not a complete IPv4 address (four numbers from 0 to 255)";
        QTest::newRow("dns") << none << "edDNSserver"
                             << "10.44.0.1"
                             << "";
        QTest::newRow("dns blanks around") << none << "edDNSserver"
                                           << " 10.44.0.1 "
                                           << "";
        // The text ends after the third dot, so the fourth number is missing although three
        // numbers and three dots are there.
        QTest::newRow("dns auto-filled") << none << "edDNSserver"
                                         << "10.44.0." << ip;
        QTest::newRow("dns of a write") << none << "edDNSserver"
                                        << "10.44.0." << ip;
        QTest::newRow("dns three parts") << none << "edDNSserver"
                                         << "10.44.1" << ip;
        // One above the highest value of an address part, 255.
        QTest::newRow("dns 256") << none << "edDNSserver"
                                 << "10.44.0.256" << ip;
        QTest::newRow("dns letters") << none << "edDNSserver"
                                     << "10.a.0.1" << ip;
        QTest::newRow("dns empty") << none << "edDNSserver"
                                   << ""
                                   << "empty; the module needs an IPv4 address here";
        QTest::newRow("mask") << none << "edAPsubnetmask"
                              << "255.255.252.0"
                              << "";
        // The ones start again after a run of zeros, which no prefix length can express.
        QTest::newRow("mask with holes") << none << "edAPsubnetmask"
                                         << "255.0.255.0"
                                         << "is not a subnet mask (ones first";
        // Has no holes, yet is refused because it has no ones at all.
        QTest::newRow("mask none") << none << "edAPsubnetmask"
                                   << "0.0.0.0"
                                   << "is not a subnet mask";
        QTest::newRow("port") << none << "edSTANETport"
                              << "8899"
                              << "";
        // Zero belongs to the accepted range, which runs from 0 to 65535; the rows below test both
        // sides of the upper end.
        QTest::newRow("port 0") << none << "edSTANETport"
                                << "0"
                                << "";
        QTest::newRow("port 65535") << none << "edSTANETport"
                                    << "65535"
                                    << "";
        QTest::newRow("port 65536") << none << "edSTANETport"
                                    << "65536"
                                    << "is not a port number";
        QTest::newRow("port empty") << none << "edSTANETport"
                                    << ""
                                    << "is not a port number";
        QTest::newRow("port sign") << none << "edSTANETport"
                                   << "-1"
                                   << "is not a port number";
        // The longest SSID taken. One more character is refused, and the reason then gives the
        // actual length, 33.
        QTest::newRow("ssid 32") << none << "edSSID" << QString(32, u'x') << "";
        QTest::newRow("ssid 33") << none << "edSSID" << QString(33, u'x') << "33 characters";
        QTest::newRow("ssid empty") << none << "edSSID"
                                    << ""
                                    << "empty; it needs 1 to 32";
        // Blanks count as characters in the station's SSID, since it has to match a network that
        // exists. The access point's own SSID, in the next row, is treated as empty when it holds
        // only blanks.
        QTest::newRow("ssid of blanks names a network") << none << "edSSID"
                                                        << "  "
                                                        << "";
        QTest::newRow("ap ssid of blanks") << none << "edAPssid"
                                           << "  "
                                           << "empty";
        // The form of a key depends on the authentication and encryption beside it, so the key
        // rows bring their own pair. The plain presets use OPEN and NONE.
        const QStringList wpa { "cbxAuth=WPA2PSK", "cbxEncrypt=AES" };
        const QString wpaReason = "a WPA key needs 8 to 63 characters or 64 hex digits";
        QTest::newRow("wpa 8") << wpa << "edSTApass"
                               << "12345678"
                               << "";
        QTest::newRow("wpa 63") << wpa << "edSTApass" << QString(63, u'k') << "";
        // At 64 characters the key is taken as hex digits: 64 times a passes, while 64 times k
        // fails, although 63 times k is a sound passphrase.
        QTest::newRow("wpa 64 hex") << wpa << "edSTApass" << QString(64, u'a') << "";
        QTest::newRow("wpa 64 not hex") << wpa << "edSTApass" << QString(64, u'k') << wpaReason;
        // The reason also states the length found, here 0 for the empty key.
        QTest::newRow("wpa empty") << wpa << "edSTApass"
                                   << "" << wpaReason + " (it has 0)";
        QTest::newRow("wpa 7") << wpa << "edSTApass"
                               << "1234567" << wpaReason;
        // With WEP-H the key is written in hex digits. 10 or 26 of them give 5 or 13 bytes, the
        // same sizes that WEP-A takes below as plain characters.
        const QStringList wepH { "cbxAuth=SHARED", "cbxEncrypt=WEP-H" };
        QTest::newRow("wep-h 10") << wepH << "edSTApass"
                                  << "0123456789"
                                  << "";
        QTest::newRow("wep-h 26") << wepH << "edSTApass" << QString(26, u'F') << "";
        // Has the right length, 10, but its last character is no hex digit, so the length alone
        // doesn't decide.
        QTest::newRow("wep-h not hex") << wepH << "edSTApass"
                                       << "012345678g"
                                       << "10 or 26 hex";
        const QStringList wepA { "cbxAuth=SHARED", "cbxEncrypt=WEP-A" };
        QTest::newRow("wep-a 5") << wepA << "edSTApass"
                                 << "abcde"
                                 << "";
        QTest::newRow("wep-a 13") << wepA << "edSTApass" << QString(13, u'z') << "";
        QTest::newRow("wep-a 6") << wepA << "edSTApass"
                                 << "abcdef"
                                 << "5 or 13 characters";
        // Under the presets' OPEN and NONE no key is in use, so an empty one is no problem.
        QTest::newRow("open key unused") << none << "edSTApass"
                                         << ""
                                         << "";
        // The access point has its own authentication and encryption fields; the station's pair
        // has no part in this case.
        const QStringList apWpa { "cbxAPauth=WPA2PSK", "cbxAPencrypt=AES" };
        QTest::newRow("ap wpa short") << apWpa << "edAPpass"
                                      << "short"
                                      << "a WPA key needs 8";
        QTest::newRow("mac grouped") << none << "edWSMAC"
                                     << "AC:CF:23:00:11:22"
                                     << "";
        QTest::newRow("mac bare") << none << "edWSMAC"
                                  << "accf23001122"
                                  << "";
        QTest::newRow("mac short") << none << "edWSMAC"
                                   << "AC:CF:23"
                                   << "is not a MAC address";
        // The destination may be a host name as well as an address. The next row is neither: it
        // breaks off after a dot.
        QTest::newRow("destination name") << none << "edSTANETipaddress"
                                          << "host.lan"
                                          << "";
        QTest::newRow("destination half an address") << none << "edSTANETipaddress"
                                                     << "10.44.0."
                                                     << "neither an IPv4 address nor";
        QTest::newRow("dhcp from 0") << none << "edAPDHCPfrom"
                                     << "0"
                                     << "not a number from 1 to 254";
        // The upper limit is inclusive: 9999 passes and 10000 is refused.
        QTest::newRow("trigger 9999") << none << "edUartTriggerTime"
                                      << "9999"
                                      << "";
        QTest::newRow("trigger 10000") << none << "edUartTriggerTime"
                                       << "10000"
                                       << "0 to 9999";
        // An empty text leaves the choice without a selection, and that is itself a problem.
        QTest::newRow("language none") << none << "cbxWebLang"
                                       << ""
                                       << "not chosen";
        QTest::newRow("web user 16") << none << "edWebUser" << QString(16, u'u') << "16 characters";
    }
    void valueForms()
    {
        QFETCH(QStringList, context);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        Record r;
        // The context goes in before the value under test, because setting the presets afterwards
        // would overwrite that value.
        setWithDependentLists(r.config, context);
        // The lookup result is dereferenced directly, so each row has to use an object name that
        // exists.
        const Field f = *ModuleConfig::fieldForObjectName(field);
        r.config.setText(f, value);
        const std::optional<QString> found = FieldRules::problem(f, r.config);
        if (reason.isEmpty()) {
            // On failure this prints the unexpected reason; value_or supplies an empty text when
            // there is none.
            QVERIFY2(!found, qPrintable(found.value_or(QString())));
            return;
        }
        // Has to come before the next check, which dereferences found. A failed QVERIFY returns
        // from the test at once.
        QVERIFY(found);
        QVERIFY2(found->contains(reason), qPrintable(*found));
        // A secret's value is never quoted back.
        if (FieldRules::isSecret(f) && !value.isEmpty())
            QVERIFY(!found->contains(value));
    }

    // The cases: auto fill left "10.44.0." in the gateway and the DNS server, a WPA key
    // left empty. Every problem of the group at once, in the order of its lines; nothing of a
    // sound group.
    void groupProblems_data()
    {
        // The group travels as an int and is cast back to WriteGroup in groupProblems().
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("group");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("sound sta") << QStringList {} << int(WriteGroup::Sta) << QStringList {};
        QTest::newRow("sound ap") << QStringList {} << int(WriteGroup::Ap) << QStringList {};
        QTest::newRow("sound common")
            << QStringList {} << int(WriteGroup::Common) << QStringList {};
        // Address and mask are complete, so just the two half filled fields may be named.
        QTest::newRow("auto fill unfinished")
            << QStringList { "rbSTADHCP=static", "edIPadr=10.44.0.7", "edIPmask=255.255.255.0",
                   "edGateway=10.44.0.", "edDNSserver=10.44.0." }
            << int(WriteGroup::Sta) << QStringList { "edGateway", "edDNSserver" };
        QTest::newRow("wpa without a key")
            << QStringList { "cbxAuth=WPAPSK", "cbxEncrypt=TKIP", "edSTApass=" }
            << int(WriteGroup::Sta) << QStringList { "edSTApass" };
        // The presets select dhcp, under which the static address fields aren't judged, however
        // broken they are.
        QTest::newRow("static address ignored with dhcp") << QStringList { "edIPadr=10.44.0.",
            "edGateway=x" } << int(WriteGroup::Sta) << QStringList {};
        // With neither dhcp nor static selected, the mode is named together with the three address
        // fields, which StaPresets leaves unset.
        QTest::newRow("no ip mode")
            << QStringList { "rbSTADHCP=" } << int(WriteGroup::Sta)
            << QStringList { "rbSTADHCP", "edIPadr", "edIPmask", "edGateway" };
        // Both numbers are within 1 to 254 on their own. Only their order is wrong, and the
        // problem is put on the end of the range.
        QTest::newRow("dhcp range reversed") << QStringList { "edAPDHCPfrom=200", "edAPDHCPto=150" }
                                             << int(WriteGroup::Ap) << QStringList { "edAPDHCPto" };
        QTest::newRow("uart and ntp")
            << QStringList { "index:cbxUartBaud=-1", "edNtpSer=192.0.2." }
            << int(WriteGroup::Common) << QStringList { "cbxUartBaud", "edNtpSer" };
        // A carriage return ends an AT command, so the rest of this value would reach the module
        // as a command of its own.
        QTest::newRow("line break in a key")
            << QStringList { "edWebPass=pa\rAT+RELD" } << int(WriteGroup::Common)
            << QStringList { "edWebPass" };
    }
    void groupProblems()
    {
        QFETCH(QStringList, edits);
        QFETCH(int, group);
        QFETCH(QStringList, fields);
        Record r;
        QStringList plain;
        for (const QString &edit : edits) {
            // Two kinds of edit are held back from the presets: an index: entry isn't an
            // object=value pair, and a value with a carriage return is set directly in the loop
            // below.
            if (!edit.startsWith(QLatin1String("index:")) && !edit.contains(u'\r'))
                plain << edit;
        }
        setWithDependentLists(r.config, plain);
        for (const QString &edit : edits) {
            if (edit.startsWith(QLatin1String("index:"))) {
                // Skips the six characters of "index:" and takes the part before the equals sign,
                // so index:cbxUartBaud=-1 gives cbxUartBaud. The number in the row isn't read: the
                // index set is -1 in every case.
                const QString name = edit.mid(6).section(u'=', 0, 0);
                r.config.setChoiceIndex(*ModuleConfig::fieldForObjectName(name), -1);
                continue;
            }
            const QString name = edit.section(u'=', 0, 0);
            // Takes everything after the first equals sign, so a value may contain further ones.
            // An edit such as edSTApass= gives the empty text.
            r.config.setText(*ModuleConfig::fieldForObjectName(name), edit.section(u'=', 1));
        }
        const QList<FieldProblem> problems = WriteCheck::check(r.config, WriteGroup(group));
        QCOMPARE(fieldsOf(problems), fields);
        for (const FieldProblem &problem : problems)
            QCOMPARE(problem.group, WriteGroup(group));
    }

    void oneMessageAndEveryFieldMarked()
    {
        Record r;
        r.config.setText(Field::edGateway, QStringLiteral("10.44.0."));
        // Selects the static address, without which the gateway wouldn't be judged and the message
        // would name one value only.
        r.config.setRadio(Field::rbSTADHCP, ModuleConfig::Radio::Second);
        r.config.setText(Field::edIPadr, QStringLiteral("10.44.0.7"));
        r.config.setText(Field::edIPmask, QStringLiteral("255.255.255.0"));
        r.config.setText(Field::edDNSserver, QStringLiteral("10.44.0."));
        const QList<FieldProblem> problems = WriteCheck::check(r.config, WriteGroup::Sta);
        // The lines follow the order of the group's fields and not the order of the edits above;
        // the count in the heading is the number of problems.
        QCOMPARE(WriteCheck::message(problems),
            QStringLiteral("Nothing was sent: the module would refuse these 2 values.\n\n"
                           "Gateway: \"10.44.0.\" is not a complete IPv4 address (four numbers "
                           "from 0 to 255)\n"
                           "DNS server: \"10.44.0.\" is not a complete IPv4 address (four numbers "
                           "from 0 to 255)"));
        QList<Field> marked;
        // The signal tells only that a field's warning changed, so the handler asks for the
        // present state and records just the marks being set.
        connect(&r.config, &ModuleConfig::warningChanged, this, [&](Field field) {
            if (r.config.hasWarning(field))
                marked << field;
        });
        WriteCheck::mark(r.config, problems);
        // The first refused field is marked last, so that the window's focus ends on it.
        QCOMPARE(marked, (QList<Field> { Field::edDNSserver, Field::edGateway }));
        // The field's next change clears its mark.
        r.config.setText(Field::edGateway, QStringLiteral("10.44.0.1"));
        // Only the edited field loses its mark; the DNS server keeps its own until it is changed
        // too.
        QVERIFY(!r.config.hasWarning(Field::edGateway));
        QVERIFY(r.config.hasWarning(Field::edDNSserver));
    }

    // The net protocol goes with both STA and AP: a bad value of it is named once.
    void sharedFieldNamedOnce()
    {
        Record r;
        r.config.setText(Field::edSTANETport, QStringLiteral("99999"));
        // Ap stands first in the list, so the shared port is reported under Ap and left out when
        // Sta is checked.
        const QList<FieldProblem> problems
            = WriteCheck::check(r.config, { WriteGroup::Ap, WriteGroup::Sta });
        QCOMPARE(fieldsOf(problems), QStringList { "edSTANETport" });
        QCOMPARE(problems.first().group, WriteGroup::Ap);
    }

    void sameness_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        // Address parts are compared as numbers: 07 equals 7. The port row below does the same
        // with 08899.
        QTest::newRow("address zeros") << "edIPadr"
                                       << "10.0.0.07"
                                       << "10.0.0.7" << true;
        QTest::newRow("address other") << "edIPadr"
                                       << "10.0.0.8"
                                       << "10.0.0.7" << false;
        QTest::newRow("port zeros") << "edSTANETport"
                                    << "08899"
                                    << "8899" << true;
        // Neither the separators nor the case of the hex digits count in a MAC.
        QTest::newRow("mac spellings") << "edWSMAC"
                                       << "ac-cf-23-00-11-22"
                                       << "ACCF23001122" << true;
        QTest::newRow("choice case") << "cbxWorkMode"
                                     << "sta"
                                     << "STA" << true;
        // Unlike a choice, an SSID is compared with its case, as Lab and lab are two different
        // networks.
        QTest::newRow("ssid case counts") << "edSSID"
                                          << "Lab"
                                          << "lab" << false;
        QTest::newRow("key exact") << "edSTApass"
                                   << "Secret1!"
                                   << "Secret1!" << true;
    }
    void sameness()
    {
        QFETCH(QString, field);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        // The comparison depends on the field and the two texts alone, so no Record is built here.
        QCOMPARE(FieldRules::same(*ModuleConfig::fieldForObjectName(field), a, b), same);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstWriteCheck)
#include "tst_writecheck.moc"
