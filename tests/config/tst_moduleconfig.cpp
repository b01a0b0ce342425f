// ModuleConfig: the descriptor table, initial values, choices set from text, the dependent
// encryption lists, the enable rules, auto fill, the scan pick and the change signals.
#include "common/appsettings.h"
#include "config/moduleconfig.h"
#include "memorysettings.h"
#include "config/scanresults.h"
#include "fieldexpect.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;

// The tests separate storing a value from applying the rules that depend on it. Setters such as
// setText() store, signal a real change and clear the warning, while most dependent rules run in
// the handlers a form calls, such as cbxAuthChange() or edIPadrKeyUp(). The IP mode is an
// exception, as setRadio() switches its edits at once. Values are checked either through the
// accessors or with the "name=value" texts of checkFields, and signal spies count what the
// configuration reports.
class TstModuleConfig : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }
    // Qt Test calls this before each test function and each data row, so settings stored by one
    // cannot reach the next.
    void init() { m_env->clearSettings(); }

    void tableIsComplete()
    {
        QSet<QString> names;
        for (Field field : ModuleConfig::allFields()) {
            const FieldInfo &info = ModuleConfig::info(field);
            // Looking up a field must lead to its own descriptor; an entry at the wrong place in
            // the table would show up here.
            QCOMPARE(info.field, field);
            const QString name = ModuleConfig::objectName(field);
            // Two fields with one name would make the way back from name to field ambiguous.
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
            QCOMPARE(ModuleConfig::fieldForObjectName(name), std::optional<Field>(field));
            if (info.kind == FieldKind::Choice)
                QVERIFY2(!info.entries.isEmpty(), qPrintable(name));
        }
        // The static button shares the field of its DHCP partner. Its name therefore leads to a
        // field whose own object name is a different one.
        QCOMPARE(ModuleConfig::fieldForObjectName(QStringLiteral("rbSTAstaticIP")),
            std::optional<Field>(Field::rbSTADHCP));
        // An unknown name gives an empty optional, so callers have to test the result before they
        // use it.
        QVERIFY(!ModuleConfig::fieldForObjectName(QStringLiteral("edNothing")));
        // From here on single descriptor values are pinned: text limits, list sizes, masking, hint
        // and group. A change to the table that touches them has to be made here too.
        QCOMPARE(ModuleConfig::info(Field::edSSID).maxLength, 32);
        QCOMPARE(ModuleConfig::info(Field::edAPpass).maxLength, 20);
        QCOMPARE(ModuleConfig::info(Field::edWebUser).maxLength, 15);
        QCOMPARE(ModuleConfig::info(Field::edUartTriggerTime).maxLength, 4);
        QCOMPARE(ModuleConfig::info(Field::cbxUartBaud).entries.size(), 13);
        QCOMPARE(ModuleConfig::info(Field::cbxChannel).entries.size(), 12);
        QCOMPARE(ModuleConfig::info(Field::cbxTXPWR).entries.size(), 13);
        QCOMPARE(ModuleConfig::info(Field::cbxGmtShift).entries.size(), 25);
        QVERIFY(ModuleConfig::info(Field::edSTApass).masked);
        QCOMPARE(ModuleConfig::info(Field::cbxAuth).hint, QStringLiteral("AT+WSKEY=<auth,encry,key>"));
        QCOMPARE(ModuleConfig::info(Field::cbxAPauth).group, FieldGroup::Ap);
        QCOMPARE(ModuleConfig::info(Field::cbxUartBaud).group, FieldGroup::Common);
    }

    void initialValues()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        // The index -1 means that nothing is selected. The STA authentication starts at OPEN with
        // the matching encryption entries, but no encryption is chosen. The access point starts
        // without an authentication and offers all four encryptions. Auto fill is ticked from the
        // start although its box is disabled until the static mode is set.
        const QString problems = checkFields(config,
            { "index:cbxWorkMode=-1", "edSSID=", "cbxAuth=OPEN", "index:cbxEncrypt=-1",
                "entries:cbxEncrypt=NONE|WEP-H|WEP-A", "edSTApass=", "edWSMAC=",
                "enabled:edWSMAC=0", "rbSTADHCP=", "enabled:edIPadr=0", "enabled:edIPmask=0",
                "enabled:edGateway=0", "enabled:cbxAutoFill=0", "cbxAutoFill=1",
                "cbxSTAprotocol=TCP", "cbxSTAnetmode=SERVER", "index:cbxWiFimode=-1",
                "index:cbxChannel=-1", "index:cbxAPauth=-1",
                "entries:cbxAPencrypt=NONE|WEP|TKIP|AES", "index:cbxAPencrypt=-1",
                "enabled:edAPMAC=0", "enabled:edAPDHCPFromPref=0", "index:cbxAPDHCP=-1",
                "index:cbxUartBaud=-1", "cbxUartAutoFrame=Disable",
                "enabled:edUartTriggerTime=0", "enabled:edTriggerLength=0",
                "cbxUartTimeBetwBytes=NORMAL", "enabled:cbxUartTimeBetwBytes=1",
                "index:cbxWebLang=-1", "cbxTXPWR=10", "cbxNTPEN=OFF", "cbxGmtShift=2",
                "lbSignal=signal level 0%", "pbarSignal=0" });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void storedSettingsAtConstruction()
    {
        test::MemorySettings settings;
        // Both values have to be stored before the configuration is built, because it takes them
        // over at construction.
        settings.write(AppSettings::AutoFill, false);
        settings.write(AppSettings::GmtShift, QStringLiteral("-5"));
        ModuleConfig config(settings);
        QVERIFY(!config.checked(Field::cbxAutoFill));
        QCOMPARE(config.text(Field::cbxGmtShift), QStringLiteral("-5"));
    }

    void autoFillClickStoresTheSetting()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        // The click handler does two things: it changes the tick and writes the setting. Both
        // directions are checked, so a handler that always stores the same value would fail.
        config.cbxAutoFillClick(false);
        QVERIFY(!config.checked(Field::cbxAutoFill));
        QCOMPARE(settings.stored("AutoFill"), QVariant(false));
        config.cbxAutoFillClick(true);
        QCOMPARE(settings.stored("AutoFill"), QVariant(true));
    }

    void choiceFromText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::newRow("exact") << "cbxWorkMode" << "STA" << 1 << "STA";
        // The case of the text is ignored, and text() returns the entry as the list spells it.
        QTest::newRow("lower case") << "cbxWorkMode" << "sta" << 1 << "STA";
        QTest::newRow("mixed case") << "cbxUartAutoFrame" << "ENABLE" << 1 << "Enable";
        // The whole text has to match. STATION begins with the entry STA but selects nothing.
        QTest::newRow("no entry") << "cbxWorkMode" << "STATION" << -1 << "";
        QTest::newRow("empty") << "cbxAuth" << "" << -1 << "";
        // Blanks count here. Trimming is done before the value is set, as the reply filling does
        // for "+ok= STA ".
        QTest::newRow("not trimmed") << "cbxWorkMode" << " STA" << -1 << "";
        QTest::newRow("number") << "cbxGmtShift" << "-12" << 0 << "-12";
    }
    void choiceFromText()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, value);
        test::MemorySettings settings;
        ModuleConfig config(settings);
        const Field f = *ModuleConfig::fieldForObjectName(field);
        // Starting from the first entry makes sure that an expected -1 was caused by the text and
        // was not simply the initial state.
        config.setChoiceIndex(f, 0);
        config.setText(f, text);
        QCOMPARE(config.choiceIndex(f), index);
        QCOMPARE(config.text(f), value);
    }

    // Only the handler rebuilds the encryption entries. Code that sets an authentication by text
    // has to call cbxAuthChange() before it selects an encryption such as AES.
    void settingAuthDoesNotRebuildTheList()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        config.setText(Field::cbxAuth, QStringLiteral("WPA2PSK"));
        QCOMPARE(config.entries(Field::cbxEncrypt),
            QStringList({ "NONE", "WEP-H", "WEP-A" }));
    }

    void staEncryptionFollowsAuthentication()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        QSignalSpy entriesSpy(&config, &ModuleConfig::entriesChanged);
        // A selection is made before each change of authentication, so that the -1 checked
        // afterwards proves it was cleared.
        config.setText(Field::cbxEncrypt, QStringLiteral("WEP-A"));
        config.setText(Field::cbxAuth, QStringLiteral("WPA2PSK"));
        config.cbxAuthChange();
        QCOMPARE(config.entries(Field::cbxEncrypt), QStringList({ "TKIP", "AES" }));
        QCOMPARE(config.choiceIndex(Field::cbxEncrypt), -1);
        config.setText(Field::cbxEncrypt, QStringLiteral("AES"));
        // SHARED uses the same entries as OPEN, which prepares the step below where the list is
        // rebuilt with equal content.
        config.setText(Field::cbxAuth, QStringLiteral("SHARED"));
        config.cbxAuthChange();
        QCOMPARE(config.entries(Field::cbxEncrypt), QStringList({ "NONE", "WEP-H", "WEP-A" }));
        QCOMPARE(config.choiceIndex(Field::cbxEncrypt), -1);
        // The same entries again are still rebuilt, so the selection is cleared.
        config.setText(Field::cbxEncrypt, QStringLiteral("NONE"));
        config.setText(Field::cbxAuth, QStringLiteral("OPEN"));
        config.cbxAuthChange();
        QCOMPARE(config.choiceIndex(Field::cbxEncrypt), -1);
        // Three handler calls gave three signals. The setText() calls in between changed
        // selections but not entries.
        QCOMPARE(entriesSpy.count(), 3);
        // The signal names the list that was rebuilt, not the authentication that caused it.
        QCOMPARE(entriesSpy.first().first().value<Field>(), Field::cbxEncrypt);
        // No authentication: the list stays as it is.
        config.setText(Field::cbxEncrypt, QStringLiteral("WEP-H"));
        // With nothing selected there is no authentication to follow, so the handler leaves both
        // the entries and the selection WEP-H.
        config.setChoiceIndex(Field::cbxAuth, -1);
        config.cbxAuthChange();
        QCOMPARE(config.text(Field::cbxEncrypt), QStringLiteral("WEP-H"));
    }

    void apEncryptionFollowsAuthentication()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        config.setText(Field::cbxAPencrypt, QStringLiteral("TKIP"));
        config.setText(Field::cbxAPauth, QStringLiteral("WPA2PSK"));
        // TKIP is not offered with WPA2PSK, so the rebuilt list holds AES alone and the earlier
        // selection is gone.
        config.cbxAPauthChange();
        QCOMPARE(config.entries(Field::cbxAPencrypt), QStringList({ "AES" }));
        QCOMPARE(config.choiceIndex(Field::cbxAPencrypt), -1);
        config.setText(Field::cbxAPauth, QStringLiteral("OPEN"));
        config.cbxAPauthChange();
        QCOMPARE(config.entries(Field::cbxAPencrypt), QStringList({ "NONE" }));
        // OPEN leaves NONE as the single entry. Setting TKIP now finds nothing and selects
        // nothing.
        config.setText(Field::cbxAPencrypt, QStringLiteral("TKIP"));
        QCOMPARE(config.choiceIndex(Field::cbxAPencrypt), -1);
    }

    // The first three parts are joined with two dots, and a closing dot follows when the third
    // part is not empty. So "10" gives "10" plus two dots, "10.0" gives "10.0." and an empty
    // address gives just the two dots.
    void autoFill_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("full address") << "10.0.0.7" << "10.0.0.";
        QTest::newRow("192.168.1.20") << "192.168.1.20" << "192.168.1.";
        QTest::newRow("one part") << "10" << "10..";
        QTest::newRow("two parts") << "10.0" << "10.0.";
        QTest::newRow("typing the third part") << "192.168.1" << "192.168.1.";
        QTest::newRow("empty") << "" << "..";
        QTest::newRow("three parts and a dot") << "192.168.1." << "192.168.1.";
    }
    void autoFill()
    {
        QFETCH(QString, address);
        QFETCH(QString, prefix);
        const ModuleConfig::AutoFill filled = ModuleConfig::autoFillFrom(address);
        // The mask is the same for every address, also for an empty one.
        QCOMPARE(filled.mask, QStringLiteral("255.255.255.0"));
        QCOMPARE(filled.gateway, prefix);
        QCOMPARE(filled.dns, prefix);
        // The prefix of the access point's DHCP range follows the same rule, so one table serves
        // both functions.
        QCOMPARE(ModuleConfig::apPrefixFrom(address), prefix);

        test::MemorySettings settings;
        ModuleConfig config(settings);
        // Setting the address fills nothing by itself. The key handler does it, so an address from
        // a reply does not overwrite the other fields.
        config.setText(Field::edIPadr, address);
        config.edIPadrKeyUp();
        QVERIFY(checkFields(config,
            { "edIPmask=255.255.255.0", "edGateway=" + prefix, "edDNSserver=" + prefix })
                    .isEmpty());
    }

    void autoFillOnlyWhenTicked()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        // The tick is removed without the click handler, so the stored setting plays no part in
        // this test.
        config.setChecked(Field::cbxAutoFill, false);
        config.setText(Field::edIPadr, QStringLiteral("10.0.0.7"));
        config.edIPadrKeyUp();
        QVERIFY(config.text(Field::edIPmask).isEmpty());
        QVERIFY(config.text(Field::edGateway).isEmpty());
    }

    void addressKeyFilter()
    {
        for (QChar key : QStringLiteral("0123456789."))
            QVERIFY(ModuleConfig::ipAddressKeyAllowed(key));
        // Character 8 is the backspace; refusing it would make typed digits impossible to delete.
        QVERIFY(ModuleConfig::ipAddressKeyAllowed(QChar(8)));
        for (QChar key : QStringLiteral("aZ /,-"))
            QVERIFY(!ModuleConfig::ipAddressKeyAllowed(key));
        QVERIFY(!ModuleConfig::ipAddressKeyAllowed(QChar(22))); // Ctrl+V
        // Character 13 is the return key.
        QVERIFY(!ModuleConfig::ipAddressKeyAllowed(QChar(13)));
    }

    void ipModeEnablesTheStaticGroup()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        QSignalSpy enabled(&config, &ModuleConfig::enabledChanged);
        // Second is the static button. No handler call is needed here, unlike for the
        // authentication and the auto frame.
        config.setRadio(Field::rbSTADHCP, ModuleConfig::Radio::Second);
        QCOMPARE(config.text(Field::rbSTADHCP), QStringLiteral("static"));
        QVERIFY(checkFields(config,
            { "enabled:edIPadr=1", "enabled:edIPmask=1", "enabled:edGateway=1",
                "enabled:cbxAutoFill=1" })
                    .isEmpty());
        // One signal for each of the four controls. All of them started disabled, so each one
        // really changed.
        QCOMPARE(enabled.count(), 4);
        config.setRadio(Field::rbSTADHCP, ModuleConfig::Radio::First);
        QCOMPARE(config.text(Field::rbSTADHCP), QStringLiteral("dhcp"));
        QVERIFY(checkFields(config, { "enabled:edIPadr=0", "enabled:cbxAutoFill=0" }).isEmpty());
        // The text form ignores the case, so an answer such as "Static" selects the same button.
        config.setText(Field::rbSTADHCP, QStringLiteral("STATIC"));
        QCOMPARE(config.radio(Field::rbSTADHCP), ModuleConfig::Radio::Second);
    }

    void autoFrameChangeOnlyOnUserChange()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        // A value set by text leaves the panel as it is, which is what the reply filling relies
        // on. The handler call that follows stands for a choice by the user.
        config.setText(Field::cbxUartAutoFrame, QStringLiteral("Enable"));
        QVERIFY(!config.isEnabled(Field::edUartTriggerTime));
        config.cbxUartAutoFrameChange();
        // The two groups are opposites: with the auto frame on, the trigger time and length can be
        // edited and the time between bytes cannot.
        QVERIFY(checkFields(config,
            { "enabled:edUartTriggerTime=1", "enabled:edTriggerLength=1",
                "enabled:cbxUartTimeBetwBytes=0" })
                    .isEmpty());
        config.setText(Field::cbxUartAutoFrame, QStringLiteral("Disable"));
        config.cbxUartAutoFrameChange();
        QVERIFY(checkFields(config,
            { "enabled:edUartTriggerTime=0", "enabled:cbxUartTimeBetwBytes=1" })
                    .isEmpty());
    }

    void macEdit()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        // The MAC edit starts disabled and this click opens it. An answer to AT+WSMAC closes it
        // again.
        config.BitBtn4Click();
        QVERIFY(config.isEnabled(Field::edWSMAC));
    }

    void signalLevel()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        config.setSignalLevel(QStringLiteral("72"));
        QCOMPARE(config.text(Field::lbSignal), QStringLiteral("signal level 72 %"));
        QCOMPARE(config.signalLevel(), 72);
        // The label shows the text as it came, while the level falls back to 0 when the text is no
        // number.
        config.setSignalLevel(QStringLiteral("x"));
        QCOMPARE(config.text(Field::lbSignal), QStringLiteral("signal level x %"));
        QCOMPARE(config.signalLevel(), 0);
    }

    void takeScannedNetwork_data()
    {
        QTest::addColumn<QString>("security");
        QTest::addColumn<QString>("auth");
        QTest::addColumn<QString>("encryption");
        QTest::newRow("WPA2PSK/AES") << "WPA2PSK/AES" << "WPA2PSK" << "AES";
        QTest::newRow("WPAPSK/TKIP") << "WPAPSK/TKIP" << "WPAPSK" << "TKIP";
        QTest::newRow("OPEN/NONE") << "OPEN/NONE" << "OPEN" << "NONE";
        // When the network offers both, WPA2PSK and AES are preferred to WPAPSK and TKIP.
        QTest::newRow("mixed") << "WPAPSKWPA2PSK/TKIPAES" << "WPA2PSK" << "AES";
        // Neither word is known, so both lists end without a selection instead of keeping an
        // earlier one that does not fit the network.
        QTest::newRow("unknown") << "WPA3SAE/GCMP" << "" << "";
    }
    void takeScannedNetwork()
    {
        QFETCH(QString, security);
        QFETCH(QString, auth);
        QFETCH(QString, encryption);
        test::MemorySettings settings;
        ModuleConfig config(settings);
        // A scan line holds no password, so the one already entered must survive the pick.
        config.setText(Field::edSTApass, QStringLiteral("keep me"));
        // The values stand in the order of a scan line: channel, name, address, security and
        // signal.
        config.takeScannedNetwork({ "6", "Office", "02:00:00:00:00:01", security, "70 %" });
        QCOMPARE(config.text(Field::edSSID), QStringLiteral("Office"));
        QCOMPARE(config.text(Field::cbxAuth), auth);
        // AES can be selected only if the entries were rebuilt for the new authentication first,
        // since the initial list does not contain it.
        QCOMPARE(config.text(Field::cbxEncrypt), encryption);
        QCOMPARE(config.text(Field::edSTApass), QStringLiteral("keep me"));
    }

    void changeSignalsOnlyOnChange()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        QSignalSpy changed(&config, &ModuleConfig::fieldChanged);
        config.setText(Field::edSSID, QStringLiteral("a"));
        config.setText(Field::edSSID, QStringLiteral("a"));
        // OPEN is already selected and the case is ignored, so this is no change. Together with
        // the repeated "a" that makes three calls and one signal.
        config.setText(Field::cbxAuth, QStringLiteral("open"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<Field>(), Field::edSSID);
    }

    void changeSourceLetsABinderSkipItsEcho()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        // Only the address of this variable matters: it identifies the caller that made the
        // change.
        int binder = 0;
        QList<const void *> sources;
        // The source is read inside the slot because it is valid only while the signal is being
        // delivered.
        connect(&config, &ModuleConfig::fieldChanged, this,
            [&] { sources << config.changeSource(); });
        config.setText(Field::edSSID, QStringLiteral("typed"), &binder);
        config.setText(Field::edSSID, QStringLiteral("from a reply"));
        // A change without a given source reports null, so a binder compares the source with
        // itself and takes over everything else.
        QCOMPARE(sources, (QList<const void *> { &binder, nullptr }));
        // Once the call is over the source is reset, so a later change cannot be mistaken for the
        // binder's own.
        QCOMPARE(config.changeSource(), nullptr);
    }

    void changeClearsTheWarning()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        config.setWarning(Field::edSSID, true);
        QVERIFY(config.hasWarning(Field::edSSID));
        // The warning disappears with the new value itself; no separate call to reset it is
        // needed.
        config.setText(Field::edSSID, QStringLiteral("x"));
        QVERIFY(!config.hasWarning(Field::edSSID));
    }
};

// QSignalSpy and the signals need no GUI, so the guiless main is enough here as well.
QTEST_GUILESS_MAIN(TstModuleConfig)
#include "tst_moduleconfig.moc"
