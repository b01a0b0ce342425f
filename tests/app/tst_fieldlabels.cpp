// Every control bound to a configuration field stands where its label says it does. The binder
// finds controls by objectName and label buddies are given by name as well, so two controls
// whose names are swapped in a form would pass every other test while the user types the "to:"
// address into the field the module takes as "from:". Here each control is checked against the
// label that stands before it in its form's layout, by position, against a table written
// independently of the forms and of the field table.
#include "app/appage.h"
#include "app/commonpage.h"
#include "app/configbinder.h"
#include "common/settingsaccess.h"
#include "app/configtabs.h"
#include "app/stapage.h"
#include "config/moduleconfig.h"
#include "config/scanresults.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <iterator>

using namespace zel;

namespace {

// How the user knows what a control is.
enum Naming {
    LabelBefore, // a label stands before it (left in its row, or above it) and names it as buddy
    OwnCaption, // a radio button, a check box or a label: its own text
    AccessibleName, // no visible label: its accessible name
};

struct Row
{
    const char *name;
    Naming naming;
    const char *text;
};

// What the user reads beside each bound control of the STA, AP and Common tabs.
const Row Rows[] = {
    // STA
    { "cbxWorkMode", LabelBefore, "Work mode:" },
    { "edSSID", LabelBefore, "SSID:" },
    { "cbxAuth", LabelBefore, "Authentication:" },
    { "cbxEncrypt", LabelBefore, "Encryption:" },
    { "edSTApass", LabelBefore, "Password:" },
    { "edWSMAC", LabelBefore, "MAC Address:" },
    { "rbSTADHCP", OwnCaption, "Get IP address from DHCP" },
    { "rbSTAstaticIP", OwnCaption, "Use static IP address" },
    { "cbxAutoFill", OwnCaption, "auto fill" },
    { "edIPadr", LabelBefore, "IP Address:" },
    { "edIPmask", LabelBefore, "Subnet mask:" },
    { "edGateway", LabelBefore, "Gateway:" },
    { "edDNSserver", LabelBefore, "DNS server:" },
    { "cbxSTAprotocol", LabelBefore, "Protocol:" },
    { "cbxSTAnetmode", LabelBefore, "Network mode:" },
    { "edSTANETport", LabelBefore, "Port:" },
    { "edSTANETipaddress", LabelBefore, "IP Address:" },
    // AP
    { "cbxWiFimode", LabelBefore, "WiFi mode:" },
    { "edAPssid", LabelBefore, "SSID:" },
    { "cbxChannel", LabelBefore, "channel:" },
    { "cbxAPauth", LabelBefore, "Authentication:" },
    { "edAPipaddress", LabelBefore, "IP Address:" },
    { "cbxAPencrypt", LabelBefore, "Encryption:" },
    { "edAPsubnetmask", LabelBefore, "Subnet mask:" },
    { "edAPpass", LabelBefore, "Password:" },
    { "edAPMAC", LabelBefore, "MAC Address:" },
    { "cbxAPDHCP", LabelBefore, "DHCP:" },
    { "edAPDHCPfrom", LabelBefore, "from:" },
    { "edAPDHCPto", LabelBefore, "to:" },
    { "edAPDHCPFromPref", AccessibleName, "Range start network prefix" },
    { "edAPDHCPToPref", AccessibleName, "Range end network prefix" },
    // Common
    { "cbxUartBaud", LabelBefore, "Baud rate:" },
    { "cbxUartDataBits", LabelBefore, "Data bits:" },
    { "cbxUartStopBits", LabelBefore, "Stop bits:" },
    { "cbxUartParity", LabelBefore, "Parity:" },
    { "cbxUartFlowControl", LabelBefore, "Flow control:" },
    { "cbxUartAutoFrame", LabelBefore, "Auto-Frame:" },
    { "edUartTriggerTime", LabelBefore, "Trigger time:" },
    { "edTriggerLength", LabelBefore, "Trigger length:" },
    { "cbxUartTimeBetwBytes", LabelBefore, "Time betw. bytes:" },
    { "cbxWebLang", LabelBefore, "Language:" },
    { "edWebUser", LabelBefore, "Username:" },
    { "edWebPass", LabelBefore, "Password:" },
    { "edModuleID", LabelBefore, "Module ID:" },
    { "edWiFiPassword", LabelBefore, "WiFi pass:" },
    { "cbxTXPWR", LabelBefore, "TX Power dBm:" },
    { "cbxNTPEN", LabelBefore, "Enabled:" },
    { "edNtpSer", LabelBefore, "NTP server IP:" },
    { "cbxGmtShift", LabelBefore, "Shift:" },
    { "edNTPDate", AccessibleName, "NTP date" },
    { "edNTPTime", AccessibleName, "NTP time" },
    { "edNTPDay", AccessibleName, "NTP day" },
    { "edGmtDate", LabelBefore, "Date:" },
    { "edGmtTime", LabelBefore, "Time:" },
    { "lbSignal", OwnCaption, "signal level 0%" },
    { "pbarSignal", LabelBefore, "signal level 0%" },
};

struct Slot
{
    QLayout *layout = nullptr;
    int index = -1;
};

// The layout under `layout` (itself or nested) that directly holds `target`, a widget or layout.
Slot slotOf(QLayout *layout, const QObject *target)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == target || item->layout() == target)
            return { layout, i };
        if (QLayout *inner = item->layout()) {
            if (const Slot found = slotOf(inner, target); found.layout)
                return found;
        }
    }
    return {};
}

// The label an item shows, or the last label of a nested layout (the one nearest what follows).
QLabel *labelIn(QLayoutItem *item)
{
    if (!item)
        return nullptr;
    if (auto *label = qobject_cast<QLabel *>(item->widget()))
        return label;
    QLabel *last = nullptr;
    if (QLayout *inner = item->layout()) {
        for (int i = 0; i < inner->count(); ++i) {
            if (QLabel *label = labelIn(inner->itemAt(i)))
                last = label;
        }
    }
    return last;
}

// The nearest label before the slot: to its left in a grid row (above it in the first column),
// or earlier in a box.
QLabel *labelBeforeSlot(const Slot &slot)
{
    if (auto *grid = qobject_cast<QGridLayout *>(slot.layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(slot.index, &row, &column, &rowSpan, &columnSpan);
        for (int c = column - 1; c >= 0; --c) {
            if (QLabel *label = labelIn(grid->itemAtPosition(row, c)))
                return label;
        }
        return column == 0 && row > 0 ? labelIn(grid->itemAtPosition(row - 1, column)) : nullptr;
    }
    for (int i = slot.index - 1; i >= 0; --i) {
        if (QLabel *label = labelIn(slot.layout->itemAt(i)))
            return label;
    }
    return nullptr;
}

QLabel *labelBefore(QWidget *control)
{
    QLayout *root = control->parentWidget()->layout();
    const QObject *target = control;
    while (root) {
        const Slot slot = slotOf(root, target);
        if (!slot.layout)
            return nullptr;
        if (QLabel *label = labelBeforeSlot(slot))
            return label;
        if (slot.layout == root)
            return nullptr;
        target = slot.layout; // nothing before it in a nested layout: look before that layout
    }
    return nullptr;
}

QString ownCaption(const QWidget *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return {};
}

} // namespace

class TstFieldLabels : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;
    UserSettings m_settings;
    ModuleConfig m_config { m_settings };
    ScanResults m_scan;
    StaPage m_sta;
    ApPage m_ap;
    CommonPage m_common;
    ConfigTabs m_tabs { &m_config, &m_scan, &m_sta, &m_ap, &m_common };

    QWidget *control(const QString &name) const
    {
        for (const QWidget *page : { static_cast<const QWidget *>(&m_sta),
                 static_cast<const QWidget *>(&m_ap), static_cast<const QWidget *>(&m_common) }) {
            if (auto *found = page->findChild<QWidget *>(name))
                return found;
        }
        return nullptr;
    }

    // The objectNames of every control the binder bound.
    QSet<QString> boundNames() const
    {
        QSet<QString> names;
        for (Field field : ModuleConfig::allFields()) {
            if (QWidget *bound = m_tabs.binder()->control(field))
                names << bound->objectName();
            if (const char *second = ModuleConfig::info(field).secondObjectName)
                names << QString::fromLatin1(second);
        }
        return names;
    }

private slots:
    void eachControlStandsAfterItsLabel_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(Rows)); ++i)
            QTest::newRow(Rows[i].name) << i;
    }

    void eachControlStandsAfterItsLabel()
    {
        QFETCH(int, row);
        const Row &expected = Rows[row];
        const QString text = QString::fromUtf8(expected.text);
        QWidget *bound = control(QString::fromLatin1(expected.name));
        QVERIFY2(bound, "no such control");
        switch (expected.naming) {
        case LabelBefore: {
            QLabel *label = labelBefore(bound);
            QVERIFY2(label, "no label stands before it");
            QCOMPARE(label->text(), text);
            QCOMPARE(label->buddy(), bound);
            break;
        }
        case OwnCaption:
            QCOMPARE(ownCaption(bound), text);
            break;
        case AccessibleName:
            QCOMPARE(bound->accessibleName(), text);
            break;
        }
    }

    // A control bound later must get its row: the table leaves out no bound control.
    void theTableCoversEveryBoundControl()
    {
        QSet<QString> listed;
        for (const Row &row : Rows)
            listed << QString::fromLatin1(row.name);
        QCOMPARE(listed, boundNames());
    }
};

QTEST_MAIN(TstFieldLabels)
#include "tst_fieldlabels.moc"
