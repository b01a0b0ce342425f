/*
 * Tests the station, access point and common pages as ConfigTabs joins them to one ModuleConfig
 * record and one ScanResults list. Some tests write to the record and look at the widgets; others
 * type, click or choose in the widgets and look at the record, because several effects belong to
 * user changes only. init() builds a fresh set of objects for each test and cleanup() takes it
 * down. Widgets are looked up by object name on whichever page holds them, so the lookups still
 * work after controls move between pages. Tests that need real geometry first show the page and
 * wait for it.
 */
#include "app/appage.h"
#include "app/commonpage.h"
#include "app/configbinder.h"
#include "app/configtabs.h"
#include "app/fonts.h"
#include "app/scanlistview.h"
#include "app/stapage.h"
#include "common/appsettings.h"
#include "common/settingsaccess.h"
#include "config/moduleconfig.h"
#include "config/scanresults.h"
#include "testenvironment.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTime>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace zel;

namespace {

// Keeps the order of the list, so comparisons check the order of the entries as well as their
// texts.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Each line holds channel, SSID, BSSID, security and signal. The first is
// "1,net1,00:11:22:33:44:11,WPA2PSK/AES,41"; the offset of 10 keeps the last BSSID part at two
// digits for the counts used here.
QStringList scanLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1,net%1,00:11:22:33:44:%2,WPA2PSK/AES,%3")
                     .arg(i)
                     .arg(i + 10)
                     .arg(40 + i);
    return lines;
}

} // namespace

// Members are constructed in the order they are declared, so the isolated environment exists
// before the settings and outlives them. The objects under test are held by pointers, so that
// init() can replace them for each test.
class TstConfigTabs : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;
    // The user's store, emptied before each test: the tabs store the shift there as well.
    UserSettings m_settings;
    std::unique_ptr<ModuleConfig> m_config;
    std::unique_ptr<ScanResults> m_scan;
    std::unique_ptr<StaPage> m_sta;
    std::unique_ptr<ApPage> m_ap;
    std::unique_ptr<CommonPage> m_common;
    std::unique_ptr<ConfigTabs> m_tabs;

    QList<QWidget *> pages() const { return { m_sta.get(), m_ap.get(), m_common.get() }; }

    // Searches the pages in turn and returns the first match of both type and name. It never
    // returns null: a missing control aborts the run with its name, which is why callers use the
    // result unchecked.
    template<typename T> T *find(const QString &name) const
    {
        for (QWidget *page : pages()) {
            if (auto *found = page->findChild<T *>(name))
                return found;
        }
        qFatal("no control %s", qPrintable(name));
    }

    // Finds the label by its buddy link, not by its name, and so checks the link that the label's
    // shortcut key relies on. Null means that no page has such a label.
    QLabel *buddyLabel(const QWidget *control) const
    {
        for (QWidget *page : pages()) {
            for (QLabel *label : page->findChildren<QLabel *>()) {
                if (label->buddy() == control)
                    return label;
            }
        }
        return nullptr;
    }

    // Follows the circular focus chain to the next widget that takes Tab focus in the same window.
    // Popups of combo boxes are windows of their own and are skipped. Hidden and disabled widgets
    // still count, and the widget itself is returned if the chain holds no other stop.
    static QWidget *nextTabStop(QWidget *w)
    {
        QWidget *next = w->nextInFocusChain();
        while (
            next != w && (!(next->focusPolicy() & Qt::TabFocus) || next->window() != w->window()))
            next = next->nextInFocusChain();
        return next;
    }

    // Starts at the parent, so a combo box or a list is not inside itself, but the line edit of an
    // editable combo box is. The walk ends at the page.
    static bool insideCompound(const QWidget *w, const QWidget *page)
    {
        for (const QWidget *p = w->parentWidget(); p && p != page; p = p->parentWidget()) {
            if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractItemView *>(p))
                return true;
        }
        return false;
    }

    // Clicks as a user would, which enables the static address fields. They start disabled, and a
    // disabled field takes no typed keys, so tests that type an address call this first.
    void makeStatic() { find<QRadioButton>("rbSTAstaticIP")->click(); }

    static QString accessibleName(QWidget *w)
    {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }

private slots:
    // The store is emptied before the record is built on it, so a choice saved by one test, such
    // as the GMT shift in userChoicesAreStored, does not reach the next. ConfigTabs comes last
    // because it is given pointers to the other five objects.
    void init()
    {
        m_env.clearSettings();
        m_config = std::make_unique<ModuleConfig>(m_settings);
        m_scan = std::make_unique<ScanResults>();
        m_sta = std::make_unique<StaPage>();
        m_ap = std::make_unique<ApPage>();
        m_common = std::make_unique<CommonPage>();
        m_tabs = std::make_unique<ConfigTabs>(
            m_config.get(), m_scan.get(), m_sta.get(), m_ap.get(), m_common.get());
    }

    // ConfigTabs goes first, while the objects it was given pointers to still exist. The pages
    // follow, and the record goes last.
    void cleanup()
    {
        m_tabs.reset();
        m_sta.reset();
        m_ap.reset();
        m_common.reset();
        m_scan.reset();
        m_config.reset();
    }

    // Checks the widgets against the field table, with the object name as the link between them.
    // Where the caption is found depends on the kind: a radio pair has one on each button, a check
    // box carries its own, and other fields have a buddy label unless the table gives no label.
    void everyFieldHasItsControlLabelAndHint()
    {
        for (Field field : ModuleConfig::allFields()) {
            const FieldInfo &info = ModuleConfig::info(field);
            const QString name = ModuleConfig::objectName(field);
            QWidget *control = find<QWidget>(name);
            QCOMPARE(m_tabs->binder()->control(field), control);
            if (!info.hint.isEmpty())
                QCOMPARE(control->toolTip(), info.hint);
            if (info.kind == FieldKind::RadioPair) {
                QCOMPARE(find<QRadioButton>(name)->text(), info.firstCaption);
                QCOMPARE(find<QRadioButton>(info.secondObjectName)->text(), info.secondCaption);
                // Both buttons of a pair carry the same hint. The first one was checked above,
                // through the field's own name.
                QCOMPARE(find<QWidget>(info.secondObjectName)->toolTip(), info.hint);
            } else if (info.kind == FieldKind::Check) {
                QCOMPARE(find<QCheckBox>(name)->text(), info.label);
            } else if (!info.label.isEmpty()) {
                const QLabel *label = buddyLabel(control);
                QVERIFY2(label, qPrintable(name));
                QCOMPARE(label->text(), info.label);
            }
        }
    }

    void everyInputIsNamedForAssistiveTechnology()
    {
        for (QWidget *page : pages()) {
            for (QWidget *w : page->findChildren<QWidget *>()) {
                const bool input = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                    || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QProgressBar *>(w);
                // A button with text takes its name from that text, so only buttons without text
                // need one given.
                const bool unnamedButton = qobject_cast<QAbstractButton *>(w)
                    && static_cast<QAbstractButton *>(w)->text().isEmpty();
                if (!input && !unnamedButton)
                    continue;
                if (insideCompound(w, page))
                    continue; // parts of a combo box or of a list: named by their owner
                // What assistive technology is told, not what the form declares: a list view
                // does not take its name from a buddy label.
                QVERIFY2(!accessibleName(w).isEmpty(), qPrintable(w->objectName()));
            }
        }
        // A list keeps its name once it has rows.
        m_scan->setClients({ "aa:bb:cc:dd:ee:01" });
        QCOMPARE(accessibleName(m_ap->clientList()), QStringLiteral("Wireless clients"));
    }

    // Covers the direction from the record to the widgets, without any user input.
    void recordChangesShowInControls()
    {
        m_config->setText(Field::edSSID, "Home");
        QCOMPARE(find<QLineEdit>("edSSID")->text(), QStringLiteral("Home"));
        // A choice is matched without regard to case and shown in the list's own spelling. A text
        // that is not in the list must leave nothing selected, not the previous choice.
        m_config->setText(Field::cbxWorkMode, "apsta");
        QCOMPARE(find<QComboBox>("cbxWorkMode")->currentText(), QStringLiteral("APSTA"));
        m_config->setText(Field::cbxWorkMode, "nonsense");
        QCOMPARE(find<QComboBox>("cbxWorkMode")->currentIndex(), -1);
        m_config->setChecked(Field::cbxAutoFill, false);
        QVERIFY(!find<QCheckBox>("cbxAutoFill")->isChecked());
        m_config->setText(Field::edAPMAC, "AC:CF:23:00:00:01");
        QCOMPARE(find<QLineEdit>("edAPMAC")->text(), QStringLiteral("AC:CF:23:00:00:01"));
        QVERIFY(find<QLineEdit>("edAPMAC")->isReadOnly());

        // A text set by a reply is taken whole, beyond the typing limit.
        const QString longPass(25, u'p');
        // The 25 characters exceed the 20 that typingStopsAtTheLimit finds for this field. A value
        // cut on display would no longer be the one the reply gave.
        m_config->setText(Field::edAPpass, longPass);
        QCOMPARE(find<QLineEdit>("edAPpass")->text(), longPass);

        auto *dhcp = find<QRadioButton>("rbSTADHCP");
        auto *fixed = find<QRadioButton>("rbSTAstaticIP");
        m_config->setRadio(Field::rbSTADHCP, ModuleConfig::Radio::Second);
        QVERIFY(fixed->isChecked() && !dhcp->isChecked());
        // An exclusive group of radio buttons normally keeps one button checked once there is a
        // choice, so going back to neither is a case of its own.
        m_config->setRadio(Field::rbSTADHCP, ModuleConfig::Radio::None);
        QVERIFY(!fixed->isChecked() && !dhcp->isChecked());
    }

    // Covers the direction from the widgets to the record.
    void userEditsGoIntoTheRecord()
    {
        QTest::keyClicks(find<QLineEdit>("edSSID"), "Cafe");
        QCOMPARE(m_config->text(Field::edSSID), QStringLiteral("Cafe"));
        find<QComboBox>("cbxUartBaud")->setCurrentIndex(9);
        QCOMPARE(m_config->text(Field::cbxUartBaud), QStringLiteral("115200"));
        find<QRadioButton>("rbSTADHCP")->click();
        QCOMPARE(m_config->radio(Field::rbSTADHCP), ModuleConfig::Radio::First);
        // The pair is one field, named after its first button, so a click on the second button
        // also shows up under rbSTADHCP.
        find<QRadioButton>("rbSTAstaticIP")->click();
        QCOMPARE(m_config->radio(Field::rbSTADHCP), ModuleConfig::Radio::Second);
        // The box starts ticked, so one click clears it.
        find<QCheckBox>("cbxAutoFill")->click();
        QVERIFY(!m_config->checked(Field::cbxAutoFill));
    }

    void typingStopsAtTheLimit()
    {
        auto *pass = find<QLineEdit>("edAPpass");
        // Of 22 typed characters the first 20 stay and the last two are dropped.
        QTest::keyClicks(pass, QString(22, u'x'));
        QCOMPARE(m_config->text(Field::edAPpass), QString(20, u'x'));

        // A paste is cut to what still fits.
        auto *trigger = find<QLineEdit>("edTriggerLength");
        // The field is disabled until automatic framing is switched on, and without this line the
        // typed keys would be lost.
        m_config->setEnabled(Field::edTriggerLength, true);
        QTest::keyClicks(trigger, "12");
        QGuiApplication::clipboard()->setText("3456");
        trigger->paste();
        // The limit is four characters: after "12" there is room for two more, so "3456" adds only
        // "34".
        QCOMPARE(m_config->text(Field::edTriggerLength), QStringLiteral("1234"));
    }

    // The encryption list depends on the authentication. A choice by the user rebuilds it at once
    // and clears the selection, since the old entry may not exist in the new list: AES is offered
    // for WPA2PSK but not for SHARED.
    void dependentEncryptionListsFollowTheUser()
    {
        auto *auth = find<QComboBox>("cbxAuth");
        auto *encrypt = find<QComboBox>("cbxEncrypt");
        auth->setCurrentText("WPA2PSK");
        QCOMPARE(itemTexts(encrypt), (QStringList { "TKIP", "AES" }));
        QCOMPARE(encrypt->currentIndex(), -1);
        encrypt->setCurrentText("AES");
        auth->setCurrentText("SHARED");
        QCOMPARE(itemTexts(encrypt), (QStringList { "NONE", "WEP-H", "WEP-A" }));
        QCOMPARE(encrypt->currentIndex(), -1);
        // The record must lose the old choice too, or it would still hold AES while the box shows
        // nothing.
        QCOMPARE(m_config->choiceIndex(Field::cbxEncrypt), -1);

        find<QComboBox>("cbxAPauth")->setCurrentText("WPA2PSK");
        QCOMPARE(itemTexts(find<QComboBox>("cbxAPencrypt")), QStringList { "AES" });
        QCOMPARE(find<QComboBox>("cbxAPencrypt")->currentIndex(), -1);

        // Set from the record, the list changes only when the record's handler runs.
        m_config->setText(Field::cbxAuth, "wpapsk");
        QCOMPARE(itemTexts(encrypt), (QStringList { "NONE", "WEP-H", "WEP-A" }));
        // Until this call the list is still the one for SHARED. Code that sets the authentication
        // through the record therefore has to run the handler before it relies on the encryption
        // list.
        m_config->cbxAuthChange();
        QCOMPARE(itemTexts(encrypt), (QStringList { "TKIP", "AES" }));
    }

    void autoFill_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::newRow("full address") << true << "10.0.0.7"
                                      << "255.255.255.0"
                                      << "10.0.0.";
        QTest::newRow("first part only") << true << "10"
                                         << "255.255.255.0"
                                         << "10..";
        QTest::newRow("not ticked") << false << "10.0.0.7"
                                    << ""
                                    << "";
    }

    void autoFill()
    {
        QFETCH(bool, ticked);
        QFETCH(QString, typed);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        makeStatic();
        m_config->setChecked(Field::cbxAutoFill, ticked);
        // The keys arrive one by one and the dependent fields are filled again as the address
        // grows, so the comparisons below see the result for the complete text.
        QTest::keyClicks(find<QLineEdit>("edIPadr"), typed);
        QCOMPARE(find<QLineEdit>("edIPmask")->text(), mask);
        QCOMPARE(find<QLineEdit>("edGateway")->text(), gateway);
        QCOMPARE(find<QLineEdit>("edDNSserver")->text(), gateway);
        // The filled text must reach the record as well as the widget.
        QCOMPARE(m_config->text(Field::edGateway), gateway);
    }

    // Moving through the address with Tab or the arrow keys is no edit: a gateway and DNS
    // server typed by hand stay. Editing the address fills them again.
    void autoFillFollowsEditsOnly()
    {
        makeStatic();
        auto *address = find<QLineEdit>("edIPadr");
        auto *gateway = find<QLineEdit>("edGateway");
        auto *dns = find<QLineEdit>("edDNSserver");
        QTest::keyClicks(address, "192.168.1.20");
        QCOMPARE(gateway->text(), QStringLiteral("192.168.1."));
        QTest::keyClicks(gateway, "254");
        QTest::keyClicks(dns, "1");
        for (const Qt::Key key : { Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                 Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backtab })
            QTest::keyClick(address, key);
        // Shift alone is a key press too, but it changes no text.
        QTest::keyClick(address, Qt::Key_Shift);
        QCOMPARE(gateway->text(), QStringLiteral("192.168.1.254"));
        QCOMPARE(dns->text(), QStringLiteral("192.168.1.1"));
        QCOMPARE(m_config->text(Field::edGateway), QStringLiteral("192.168.1.254"));

        address->setCursorPosition(address->text().size());
        QTest::keyClick(address, Qt::Key_Backspace);
        QCOMPARE(gateway->text(), QStringLiteral("192.168.1."));
        QCOMPARE(dns->text(), QStringLiteral("192.168.1."));
        QCOMPARE(m_config->text(Field::edIPadr), QStringLiteral("192.168.1.2"));
    }

    void addressKeyFilter()
    {
        makeStatic();
        // With the fill off, the mask stays empty for the check at the end of this test.
        m_config->setChecked(Field::cbxAutoFill, false);
        auto *address = find<QLineEdit>("edIPadr");
        // Only digits and points pass: the letters, the space and the comma are dropped, which
        // leaves "192.8".
        QTest::keyClicks(address, "1a9 2.,x8");
        QCOMPARE(address->text(), QStringLiteral("192.8"));
        QTest::keyClick(address, Qt::Key_Backspace);
        QCOMPARE(address->text(), QStringLiteral("192."));

        // The keyboard shortcuts for paste, select all and cut must do nothing in this field. The
        // clipboard holds "5.6", made of allowed characters, so it is the shortcut that is refused
        // and not the text.
        QGuiApplication::clipboard()->setText("5.6");
        QTest::keyClick(address, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(address, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(address->text(), QStringLiteral("192."));
        QTest::keyClick(address, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(address, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(address->text(), QStringLiteral("192."));
        // As X11 delivers them: the control character itself as the text.
        for (const auto &[key, code] : { std::pair { Qt::Key_V, 0x16 }, { Qt::Key_Z, 0x1a } }) {
            // Control characters count from the letter's place in the alphabet: V is the 22nd
            // letter, 0x16, and Z the 26th, 0x1a. QTest::keyClick need not produce such text, so
            // the events are built by hand.
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(code)));
            QCoreApplication::sendEvent(address, &press);
        }
        QCOMPARE(address->text(), QStringLiteral("192."));
        // Movement and deletion keys still work: Left puts the cursor before the point and Delete
        // removes it. The period typed next restores "192.".
        QTest::keyClick(address, Qt::Key_Left);
        QTest::keyClick(address, Qt::Key_Delete);
        QCOMPARE(address->text(), QStringLiteral("192"));
        QTest::keyClick(address, Qt::Key_Period);

        // A paste by other means gets only the allowed characters.
        QGuiApplication::clipboard()->setText("16ab8.1");
        // paste() bypasses the key presses, so the text itself is filtered: "16ab8.1" is reduced
        // to "168.1" and added after "192.".
        address->paste();
        QCOMPARE(address->text(), QStringLiteral("192.168.1"));
        QCOMPARE(m_config->text(Field::edIPadr), QStringLiteral("192.168.1"));
        // A reply's text is shown as it came.
        m_config->setText(Field::edIPadr, "dhcp?");
        QCOMPARE(address->text(), QStringLiteral("dhcp?"));

        auto *mask = find<QLineEdit>("edIPmask");
        // The filter belongs to the address field; the mask takes letters.
        QTest::keyClicks(mask, "ab.1");
        QCOMPARE(mask->text(), QStringLiteral("ab.1"));
    }

    // The fields for a static address are enabled only while the second button of the pair is
    // chosen. A click and a value set through the record must have the same effect.
    void staticAddressFollowsTheRadioPair()
    {
        const QStringList followers { "edIPadr", "edIPmask", "edGateway", "lbIPadr", "lbIPmask",
            "lbGateway", "cbxAutoFill" };
        // Counts the enabled widgets among the seven names. Comparing with 0 and with the full
        // size makes a partly enabled group fail in both states.
        auto enabledCount = [&] {
            int n = 0;
            for (const QString &name : followers)
                n += find<QWidget>(name)->isEnabled();
            return n;
        };
        QCOMPARE(enabledCount(), 0);
        find<QRadioButton>("rbSTAstaticIP")->click();
        QCOMPARE(enabledCount(), followers.size());
        find<QRadioButton>("rbSTADHCP")->click();
        QCOMPARE(enabledCount(), 0);
        m_config->setText(Field::rbSTADHCP, "static");
        QCOMPARE(enabledCount(), followers.size());
        QVERIFY(find<QLineEdit>("edDNSserver")->isEnabled());
    }

    // Setting the value through the record changes the shown choice but not which fields are
    // enabled; only a change made in the box does that.
    void autoFrameEnablesOnUserChangeOnly()
    {
        const QStringList panel { "edUartTriggerTime", "edTriggerLength", "lbUartTriggerTime",
            "lbTriggerLength", "lbUartTriggerTimeUnit", "lbTriggerLengthUnit" };
        // True only if all six widgets are in the expected state, so a mixed panel fails for
        // either value.
        auto panelEnabled = [&](bool expected) {
            for (const QString &name : panel) {
                if (find<QWidget>(name)->isEnabled() != expected)
                    return false;
            }
            return true;
        };
        auto *autoFrame = find<QComboBox>("cbxUartAutoFrame");
        auto *between = find<QComboBox>("cbxUartTimeBetwBytes");
        m_config->setText(Field::cbxUartAutoFrame, "ENABLE");
        QCOMPARE(autoFrame->currentText(), QStringLiteral("Enable"));
        QVERIFY(panelEnabled(false));
        QVERIFY(between->isEnabled());

        // The box already shows Enable. Choosing it again would be no change and would send no
        // signal, so the test goes through Disable first.
        autoFrame->setCurrentText("Disable");
        QVERIFY(panelEnabled(false));
        autoFrame->setCurrentText("Enable");
        QVERIFY(panelEnabled(true));
        // The time between bytes and the automatic frame settings exclude each other: enabling one
        // group disables the other.
        QVERIFY(!between->isEnabled());
        QVERIFY(!find<QLabel>("lbUartTimeBetwBytes")->isEnabled());
    }

    // The field travels through the table as an int and is cast back in the test. The fields
    // listed must be line edits, because the test casts their controls to that type without a
    // check.
    void warningColourClearsOnTheFirstChange_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("byUser");
        QTest::newRow("STA SSID, typed") << int(Field::edSSID) << true;
        QTest::newRow("AP password, typed") << int(Field::edAPpass) << true;
        QTest::newRow("module ID, typed") << int(Field::edModuleID) << true;
        QTest::newRow("destination, set from a profile") << int(Field::edSTANETipaddress) << false;
    }

    void warningColourClearsOnTheFirstChange()
    {
        QFETCH(int, field);
        QFETCH(bool, byUser);
        const Field f = Field(field);
        auto *edit = qobject_cast<QLineEdit *>(m_tabs->binder()->control(f));
        // Taken before the warning is set, so the test can tell that the original colour came back
        // and not just some other one.
        const QColor normal = edit->palette().color(QPalette::Base);
        m_config->setWarning(f, true);
        // The warning is shown through the base colour of the palette, which is the background of
        // a line edit.
        QCOMPARE(edit->palette().color(QPalette::Base), ConfigBinder::WarningColour);
        if (byUser)
            QTest::keyClicks(edit, "1");
        else
            m_config->setText(f, "10.0.0.1");
        QCOMPARE(edit->palette().color(QPalette::Base), normal);
        // The record's flag must go together with the colour, or the field would still count as
        // warned about.
        QVERIFY(!m_config->hasWarning(f));
    }

    // The check box switches the password between masked and plain, both ways. The MAC field
    // starts locked and its button unlocks it, with the label always in the same state as the
    // field.
    void showPasswordAndMacUnlock()
    {
        auto *pass = find<QLineEdit>("edSTApass");
        QCOMPARE(pass->echoMode(), QLineEdit::Password);
        find<QCheckBox>("CheckBox5")->click();
        QCOMPARE(pass->echoMode(), QLineEdit::Normal);
        find<QCheckBox>("CheckBox5")->click();
        QCOMPARE(pass->echoMode(), QLineEdit::Password);

        auto *mac = find<QLineEdit>("edWSMAC");
        auto *label = find<QLabel>("lbWSMAC");
        QVERIFY(!mac->isEnabled() && !label->isEnabled());
        find<QPushButton>("BitBtn4")->click();
        QVERIFY(mac->isEnabled() && label->isEnabled());
        m_config->setEnabled(Field::edWSMAC, false); // a read of the MAC locks it again
        QVERIFY(!mac->isEnabled() && !label->isEnabled());
    }

    void secretsAreMaskedUntilRevealed_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("AP key") << "edAPpass";
        QTest::newRow("web page password") << "edWebPass";
        QTest::newRow("module WiFi password") << "edWiFiPassword";
    }

    // Each secret field has an action of its own, found as a child named after the field with
    // "Reveal" added, so "edAPpass" has "edAPpassReveal".
    void secretsAreMaskedUntilRevealed()
    {
        QFETCH(QString, edit);
        auto *secret = find<QLineEdit>(edit);
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
        auto *reveal = secret->findChild<QAction *>(edit + "Reveal");
        QVERIFY(reveal);
        // Being a child is not enough: the action must also be added to the edit to be offered
        // there.
        QVERIFY(secret->actions().contains(reveal));
        reveal->trigger();
        QCOMPARE(secret->echoMode(), QLineEdit::Normal);
        reveal->trigger();
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
        // The field is masked again here, and the record must still receive the real characters.
        QTest::keyClicks(secret, "s3");
        QCOMPARE(
            m_config->text(ModuleConfig::fieldForObjectName(edit).value()), QStringLiteral("s3"));
    }

    void userChoicesAreStored()
    {
        // The box is disabled while DHCP is chosen, and click() on a disabled button does nothing.
        makeStatic();
        find<QCheckBox>("cbxAutoFill")->click();
        QCOMPARE(AppSettings::AutoFill.read(), false);
        find<QCheckBox>("cbxAutoFill")->click();
        QCOMPARE(AppSettings::AutoFill.read(), true);

        QCOMPARE(find<QComboBox>("cbxGmtShift")->currentText(), QStringLiteral("2"));
        m_config->setText(Field::cbxGmtShift, "5");
        // The 5 came through the record and so changes the box only; the stored shift stays at 2.
        // The user's choice of -3 below is saved.
        QCOMPARE(AppSettings::GmtShift.read(), QStringLiteral("2"));
        find<QComboBox>("cbxGmtShift")->setCurrentText("-3");
        QCOMPARE(AppSettings::GmtShift.read(), QStringLiteral("-3"));
    }

    // With few rows the SSID column stretches over the free width; with more rows the columns get
    // fixed widths. The page has a set size and must be on screen, since the widths are laid out
    // for a real viewport.
    void scanListSizesItsColumns()
    {
        m_sta->resize(784, 430);
        m_sta->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_sta.get()));
        ScanListView *view = m_sta->scanList();
        QHeaderView *head = view->header();

        m_scan->FillScanList(scanLines(3));
        QCOMPARE(view->topLevelItemCount(), 3);
        QCOMPARE(head->sectionResizeMode(ScanListView::ColSsid), QHeaderView::Stretch);
        // Waits instead of comparing once, because the layout may settle only after further
        // events. Equal widths mean that the columns fill the view without a gap or a horizontal
        // scroll bar.
        QTRY_COMPARE(head->length(), view->viewport()->width());
        QCOMPARE(head->sectionSize(ScanListView::ColChannel), 30);
        QCOMPARE(head->sectionSize(ScanListView::ColBssid), 110);
        QCOMPARE(head->sectionSize(ScanListView::ColSecurity), 150);
        QCOMPARE(view->topLevelItem(0)->textAlignment(ScanListView::ColSsid), int(Qt::AlignCenter));
        // Rows count from 0, so this is the third line, whose signal is 40 + 3.
        QCOMPARE(view->row(2).signal, QStringLiteral("43 %"));

        m_scan->FillScanList(scanLines(12));
        QCOMPARE(view->topLevelItemCount(), 12);
        // With twelve rows the SSID column stops stretching and takes 160 pixels, and the security
        // column shrinks from 150 to 135.
        QCOMPARE(head->sectionResizeMode(ScanListView::ColSsid), QHeaderView::Interactive);
        QCOMPARE(head->sectionSize(ScanListView::ColSsid), 160);
        QCOMPARE(head->sectionSize(ScanListView::ColSecurity), 135);

        // Back below ten rows the SSID column takes the free width again.
        m_scan->FillScanList(scanLines(4));
        QCOMPARE(head->sectionResizeMode(ScanListView::ColSsid), QHeaderView::Stretch);
        QTRY_COMPARE(head->length(), view->viewport()->width());

        m_scan->clearRows();
        QCOMPARE(view->topLevelItemCount(), 0);
    }

    void doubleClickTakesTheNetwork_data()
    {
        QTest::addColumn<QString>("security");
        QTest::addColumn<QString>("auth");
        QTest::addColumn<QString>("encryption");
        QTest::newRow("WPA2") << "WPA2PSK/AES"
                              << "WPA2PSK"
                              << "AES";
        QTest::newRow("WPA") << "WPAPSK/TKIP"
                             << "WPAPSK"
                             << "TKIP";
        QTest::newRow("open") << "OPEN/NONE"
                              << "OPEN"
                              << "NONE";
        // A network that offers both kinds names them without a separator. WPA2PSK is taken over
        // WPAPSK, and AES over TKIP.
        QTest::newRow("mixed takes the stronger") << "WPAPSKWPA2PSK/TKIPAES"
                                                  << "WPA2PSK"
                                                  << "AES";
    }

    // Double-clicking a scanned network copies its name, authentication and encryption into the
    // fields, and leaves the password alone.
    void doubleClickTakesTheNetwork()
    {
        QFETCH(QString, security);
        QFETCH(QString, auth);
        QFETCH(QString, encryption);
        m_sta->resize(784, 430);
        m_sta->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_sta.get()));
        m_config->setText(Field::edSTApass, "kept");
        // The network wanted is the second row, so taking the first by mistake would show up in
        // the SSID in every data row.
        m_scan->FillScanList({ "1,first,00:11:22:33:44:55,OPEN/NONE,30",
            "6,Office Net,00:11:22:33:44:66," + security + ",70" });
        ScanListView *view = m_sta->scanList();
        const QRect row = view->visualItemRect(view->topLevelItem(1));
        // The single click selects the row before the double click, in the order a user's mouse
        // would deliver them.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(find<QLineEdit>("edSSID")->text(), QStringLiteral("Office Net"));
        QCOMPARE(find<QComboBox>("cbxAuth")->currentText(), auth);
        // The encryption list depends on the authentication, so the encryption can only be shown
        // if the list offers it for the authentication just taken.
        QCOMPARE(find<QComboBox>("cbxEncrypt")->currentText(), encryption);
        QCOMPARE(m_config->text(Field::cbxEncrypt), encryption);
        QCOMPARE(m_config->text(Field::edSTApass), QStringLiteral("kept"));
    }

    void doubleClickWithoutSelectionChangesNothing()
    {
        m_sta->resize(784, 430);
        m_sta->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_sta.get()));
        m_scan->FillScanList({ "1,first,00:11:22:33:44:55,WPA2PSK/AES,30" });
        ScanListView *view = m_sta->scanList();
        QSignalSpy chosen(view, &ScanListView::networkChosen);
        // Five pixels above the bottom edge, far below the only row, so the double click hits no
        // item.
        const QPoint empty(view->viewport()->width() / 2, view->viewport()->height() - 5);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, empty);
        QCOMPARE(chosen.size(), 0);
        QCOMPARE(m_config->text(Field::edSSID), QString());
        // OPEN is what a fresh record holds, so the network's WPA2PSK was not taken.
        QCOMPARE(m_config->text(Field::cbxAuth), QStringLiteral("OPEN"));
    }

    void clientsAndSignal()
    {
        // The client list ends at the first empty entry: "a,b,,c" gives a and b, and c is dropped.
        m_scan->setClients(parseClientList("a,b,,c"));
        QListWidget *clients = m_ap->clientList();
        QCOMPARE(clients->count(), 2);
        QCOMPARE(clients->item(0)->text(), QStringLiteral("a"));
        QCOMPARE(clients->item(1)->text(), QStringLiteral("b"));

        // The text before a first reading has no space before the percent sign, while a reading of
        // 72 is shown as "72 %".
        QCOMPARE(find<QLabel>("lbSignal")->text(), QStringLiteral("signal level 0%"));
        m_config->setSignalLevel(parseSignalLevel("Normal connect,72%"));
        QCOMPARE(find<QLabel>("lbSignal")->text(), QStringLiteral("signal level 72 %"));
        QCOMPARE(find<QProgressBar>("pbarSignal")->value(), 72);
        QVERIFY(!find<QProgressBar>("pbarSignal")->isTextVisible());
    }

    // The work mode and network controls exist once and move between the station and access point
    // pages. The test moves them over and back, and checks their place, values, labels, tab order
    // and link to the record.
    void sharedControlsMoveKeepingTheirValues()
    {
        // The window's font makes the combo boxes build their popups: other windows in the
        // focus chain.
        QTest::failOnWarning(QRegularExpression("setTabOrder"));
        for (QWidget *page : pages())
            page->setFont(baseFont());
        // These pointers stay valid throughout, because a move gives the same widgets a new parent
        // and creates none.
        const SharedConfigControls shared = m_sta->sharedControls();
        m_config->setText(Field::cbxWorkMode, "STA");
        m_config->setText(Field::cbxSTAprotocol, "UDP");
        m_config->setText(Field::edSTANETport, "8899");

        m_ap->adoptSharedControls(shared);
        QVERIFY(m_ap->isAncestorOf(shared.workMode));
        QVERIFY(find<QGroupBox>("grAPconfig")->isAncestorOf(shared.workMode));
        QVERIFY(m_ap->isAncestorOf(shared.netProtocol));
        QVERIFY(!m_sta->isAncestorOf(shared.netProtocol));
        // The access point page has a label of its own for the work mode, and the buddy link must
        // pass to it or the label would not lead to the control.
        QCOMPARE(buddyLabel(shared.workMode)->objectName(), QStringLiteral("lbWorkModeAp"));
        QCOMPARE(shared.workMode->currentText(), QStringLiteral("STA"));
        QCOMPARE(find<QComboBox>("cbxSTAprotocol")->currentText(), QStringLiteral("UDP"));
        QCOMPARE(find<QLineEdit>("edSTANETport")->text(), QStringLiteral("8899"));

        // The moved controls must join the tab order of their new page: the work mode leads to the
        // next field there, and the last network field to the client list.
        QCOMPARE(nextTabStop(shared.workMode), find<QWidget>("cbxWiFimode"));
        QCOMPARE(nextTabStop(find<QWidget>("edSTANETipaddress")), m_ap->clientList());

        // Still bound where it now lives.
        QTest::keyClicks(find<QLineEdit>("edSTANETport"), "1");
        // The box held 8899 and the typed 1 goes to the end, giving 88991. That it arrives in the
        // record shows that the binding survived the move.
        QCOMPARE(m_config->text(Field::edSTANETport), QStringLiteral("88991"));

        // Going back must restore the station page's own tab order and keep the port that was
        // edited on the other page.
        m_sta->adoptSharedControls(shared);
        QVERIFY(find<QGroupBox>("grSTAconfig")->isAncestorOf(shared.workMode));
        QVERIFY(m_sta->isAncestorOf(shared.netProtocol));
        QCOMPARE(shared.workMode->currentText(), QStringLiteral("STA"));
        QCOMPARE(m_config->text(Field::edSTANETport), QStringLiteral("88991"));
        QCOMPARE(nextTabStop(shared.workMode), find<QWidget>("edSSID"));
        QCOMPARE(nextTabStop(find<QWidget>("edSTANETipaddress")), find<QWidget>("Button25"));
    }

    // Signals are given as text, so one test can serve all three pages. The read button appears
    // once per page with the same signal name, and the test tells them apart by the page that
    // holds the button.
    void buttonsReportClicks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("scan") << "btnSCAN" << QByteArray(SIGNAL(scanClicked()));
        QTest::newRow("STA read") << "Button25" << QByteArray(SIGNAL(readConfigClicked()));
        QTest::newRow("AP read") << "Button27" << QByteArray(SIGNAL(readConfigClicked()));
        QTest::newRow("Common read") << "Button33" << QByteArray(SIGNAL(readConfigClicked()));
        QTest::newRow("clients") << "BitBtn3" << QByteArray(SIGNAL(refreshClientsClicked()));
        QTest::newRow("signal") << "BitBtn6" << QByteArray(SIGNAL(refreshSignalClicked()));
        QTest::newRow("time") << "BitBtn1" << QByteArray(SIGNAL(refreshTimeClicked()));
    }

    void buttonsReportClicks()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, signal);
        auto *control = find<QAbstractButton>(button);
        // The pages have no parent, so the window of a button is its page, the object expected to
        // send the signal.
        QWidget *page = control->window();
        QSignalSpy spy(page, signal.constData());
        // A signature given as text is not checked by the compiler. An unknown one makes the spy
        // invalid, and stopping here names the cause better than a missing click would.
        QVERIFY(spy.isValid());
        control->setEnabled(true); // btnSCAN waits for the serial port
        control->click();
        QCOMPARE(spy.size(), 1);
    }

    // "PC time" shows the PC's clock while the Common tab is shown, and stops reading it when the
    // tab is left.
    void pcTimeTicksOnlyWhileShown()
    {
        // Replaces waiting for real seconds: the test moves the time forward itself. It also uses
        // a page of its own, not the one that init() made.
        test::VirtualTime time;
        CommonPage page;
        auto *label = page.findChild<QLabel *>(QStringLiteral("Label83"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("00:00:00"));
        const auto clock = [] {
            return QLocale().toString(QTime::currentTime(), QLocale::LongFormat);
        };
        // The clock is read on both sides of show(), so the test also passes when the second
        // changes in between.
        const QString before = clock();
        page.show();
        const QString after = clock();
        QVERIFY2(label->text() == before || label->text() == after, qPrintable(label->text()));
        // A marker that no clock would show. If it is gone after one interval, the label was
        // written again, which comparing times could miss when the text is the same.
        label->setText(QStringLiteral("ticked?"));
        time.advanceBy(CommonPage::PcTimeInterval);
        QVERIFY(label->text() != QStringLiteral("ticked?"));

        page.hide();
        label->setText(QStringLiteral("hidden"));
        // Five intervals would bring several updates if the timer still ran, yet the marker must
        // stay.
        time.advanceBy(5 * CommonPage::PcTimeInterval);
        QCOMPARE(label->text(), QStringLiteral("hidden"));
    }
};

// The test class is defined in this source file and not in a header, so its generated meta-object
// code is included after it.
QTEST_MAIN(TstConfigTabs)
#include "tst_configtabs.moc"
