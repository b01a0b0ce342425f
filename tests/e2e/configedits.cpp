/*
 * Drives the main window's controls by object name, so that a test can enter a fixed set of edits
 * on the STA, AP and common tabs as a user would. Each edit finds its control first, then types,
 * chooses or clicks.
 */
#include "configedits.h"

#include "app/tform1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace zel::test {

namespace {

void type(TForm1 &w, const char *name, const QString &text)
{
    auto *edit = control<QLineEdit>(w, name);
    // Key clicks insert into the text already there, so the field is emptied first.
    edit->clear();
    QTest::keyClicks(edit, text);
}

void choose(TForm1 &w, const char *name, const QString &text)
{
    // In a combo box that is not editable, a text missing from its list leaves the selection
    // unchanged.
    control<QComboBox>(w, name)->setCurrentText(text);
}

} // namespace

QWidget *namedControl(TForm1 &w, const char *name)
{
    QWidget *found = w.findChild<QWidget *>(QLatin1String(name));
    // A misspelt or renamed control aborts the test program here, so callers never get null.
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void typeRoundTripEdits(TForm1 &w)
{
    auto *tabs = control<QTabWidget>(w, "PC");
    tabs->setCurrentIndex(TForm1::TabSta);
    type(w, "edSSID", QStringLiteral("Lab Net,2"));
    choose(w, "cbxAuth", QStringLiteral("WPA2PSK"));
    choose(w, "cbxEncrypt", QStringLiteral("AES"));
    type(w, "edSTApass", QStringLiteral("s3cret,key"));
    control<QRadioButton>(w, "rbSTAstaticIP")->click();
    type(w, "edIPadr", QStringLiteral("192.168.5.20"));
    type(w, "edIPmask", QStringLiteral("255.255.255.0"));
    type(w, "edGateway", QStringLiteral("192.168.5.1"));
    // Typing the address filled the DNS server with its prefix (auto fill).
    type(w, "edDNSserver", QStringLiteral("192.168.5.1"));
    tabs->setCurrentIndex(TForm1::TabAp);
    type(w, "edAPssid", QStringLiteral("ZEL-LAB"));
    choose(w, "cbxChannel", QStringLiteral("CH11"));
    tabs->setCurrentIndex(TForm1::TabCommon);
    choose(w, "cbxUartBaud", QStringLiteral("57600"));
    choose(w, "cbxTXPWR", QStringLiteral("12"));
}

} // namespace zel::test
