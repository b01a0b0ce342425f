// The window by keyboard: the main buttons' mnemonics (one letter per tab, each clicking its
// button), F5 reading the configuration from any tab, Tab going through the Terminal and GPIO
// pages as they read, and Enter never confirming what cannot be undone.
#include "app/batchdialog.h"
#include "app/batchpresenter.h"
#include "app/terminalpage.h"
#include "app/tform1.h"
#include "app/translations.h"
#include "app/uihelpers.h"
#include "config/modulesession.h"
#include "config/quickcommands.h"
#include "windowrig.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace zel;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(zel::UiLanguage)

namespace {

// The window on screen and active, its message boxes answered with OK unseen.
struct KeyRig : test::WindowRig
{
    KeyRig()
    {
        setMessagePresenter([](const MessageRequest &) { return QMessageBox::Ok; });
        window.show();
        window.activateWindow();
    }
    ~KeyRig() { setMessagePresenter({}); }
    bool ready() { return QTest::qWaitForWindowActive(&window); }
    QTabWidget *tabs() { return child<QTabWidget>("PC"); }
};

// The buttons Alt and their underlined letter reach on the tab shown now.
QMultiHash<QKeySequence, QString> mnemonicsShown(QWidget &window)
{
    QMultiHash<QKeySequence, QString> found;
    const auto buttons = window.findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (button->isVisible() && !key.isEmpty())
            found.insert(key, button->objectName());
    }
    // A label's letter moves the focus to its buddy.
    const auto labels = window.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const QKeySequence key = QKeySequence::mnemonic(label->text());
        if (label->isVisible() && label->buddy() && !key.isEmpty())
            found.insert(key, label->objectName());
    }
    return found;
}

// The order in which the focus chain reaches `names`, starting from the first of them.
QStringList chainOrder(QWidget &window, const QStringList &names)
{
    QWidget *first = window.findChild<QWidget *>(names.value(0));
    QStringList seen;
    if (!first)
        return seen;
    QWidget *w = first;
    do {
        if (names.contains(w->objectName()) && !seen.contains(w->objectName()))
            seen << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && seen.size() < names.size());
    return seen;
}

QStringList quickButtonsInLayoutOrder()
{
    QStringList names;
    for (QuickCommand::Group group :
        { QuickCommand::Group::Common, QuickCommand::Group::Sta, QuickCommand::Group::Ap }) {
        for (const QuickCommand &command : quickCommands()) {
            if (command.group == group)
                names << command.objectName;
        }
    }
    return names;
}

} // namespace

class TstKeyboard : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

private slots:
    void init() { m_env.clearSettings(); }

    void mnemonicsClickTheMainButtons_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        // The terminal's buttons work with the module in AT mode.
        QTest::addColumn<bool>("linked");
        const auto row = [](const char *name, int tab, const char *button, Qt::Key key) {
            QTest::newRow(name) << tab << QString::fromLatin1(button) << int(key)
                                << (tab == TForm1::TabTerminal);
        };
        row("START", TForm1::TabUdp, "btnStart", Qt::Key_S);
        row("UDP server", TForm1::TabUdp, "btnUdpStartStop", Qt::Key_T);
        row("UDP refresh", TForm1::TabUdp, "BitBtn2", Qt::Key_F);
        row("terminal READ", TForm1::TabTerminal, "Button26", Qt::Key_R);
        row("terminal AT mode", TForm1::TabTerminal, "Button3", Qt::Key_A);
        row("STA READ", TForm1::TabSta, "Button25", Qt::Key_R);
        row("STA WRITE", TForm1::TabSta, "Button28", Qt::Key_W);
        row("AP READ", TForm1::TabAp, "Button27", Qt::Key_R);
        row("AP WRITE", TForm1::TabAp, "Button29", Qt::Key_W);
        row("Common READ", TForm1::TabCommon, "Button33", Qt::Key_R);
        row("Common WRITE", TForm1::TabCommon, "Button34", Qt::Key_W);
    }
    void mnemonicsClickTheMainButtons()
    {
        QFETCH(int, tab);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(bool, linked);
        KeyRig rig;
        QVERIFY(rig.ready());
        if (linked)
            rig.startInAtMode();
        rig.window.showTab(tab);
        auto *target = rig.window.findChild<QAbstractButton *>(button);
        QVERIFY(target && target->isVisible() && target->isEnabled());
        QSignalSpy clicked(target, &QAbstractButton::clicked);
        QTest::keyClick(&rig.window, Qt::Key(key), Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1);
    }

    // No two buttons or labels shown together answer to the same letter, on any tab, in either
    // state of the link buttons, in English and in Polish.
    void mnemonicsAreUniquePerTab_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::newRow("English") << UiLanguage::English;
        QTest::newRow("Polish") << UiLanguage::Polish;
    }
    void mnemonicsAreUniquePerTab()
    {
        QFETCH(UiLanguage, language);
        const Translations translations(language);
        KeyRig rig;
        QVERIFY(rig.ready());
        for (bool linked : { false, true }) {
            if (linked)
                rig.startInAtMode();
            for (int tab = 0; tab < rig.tabs()->count(); ++tab) {
                rig.window.showTab(tab);
                const auto found = mnemonicsShown(rig.window);
                for (const QKeySequence &key : found.uniqueKeys())
                    QVERIFY2(found.count(key) == 1,
                        qPrintable(QStringList(found.values(key)).join(QStringLiteral(", "))));
            }
        }
    }

    // The same in the batch dialog ("Apply profile to selected..."), with Qt's Close.
    void batchDialogMnemonicsAreUnique_data() { mnemonicsAreUniquePerTab_data(); }
    void batchDialogMnemonicsAreUnique()
    {
        QFETCH(UiLanguage, language);
        const Translations translations(language);
        KeyRig rig;
        QVERIFY(rig.ready());
        auto *presenter = rig.window.findChild<BatchPresenter *>();
        QVERIFY(presenter);
        presenter->open();
        QVERIFY(QTest::qWaitForWindowExposed(presenter->dialog()));
        const auto found = mnemonicsShown(*presenter->dialog());
        QVERIFY2(found.size() >= 11, qPrintable(QString::number(found.size())));
        for (const QKeySequence &key : found.uniqueKeys())
            QVERIFY2(found.count(key) == 1,
                qPrintable(key.toString() + QStringLiteral(": ")
                    + QStringList(found.values(key)).join(QStringLiteral(", "))));
    }

    void f5ReadsFromEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("UDP") << int(TForm1::TabUdp);
        QTest::newRow("Terminal") << int(TForm1::TabTerminal);
        QTest::newRow("STA") << int(TForm1::TabSta);
        QTest::newRow("Tools") << int(TForm1::TabTools);
    }
    void f5ReadsFromEveryTab()
    {
        QFETCH(int, tab);
        KeyRig rig;
        QVERIFY(rig.ready());
        rig.startInAtMode();
        rig.window.showTab(tab);
        QTest::keyClick(&rig.window, Qt::Key_F5);
        QVERIFY(rig.window.link().session().ReadStep() > 0);
        QVERIFY(
            rig.advanceUntil([&] { return rig.window.link().session().ConfigReadOnce(); }, 60s));
    }

    void tabFollowsTheLayout_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("udpPage");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Terminal") << int(TForm1::TabTerminal) << -1
                                  << (QStringList { "TerminalWin", "Button3", "Button4", "Button7",
                                          "Button23", "Button24", "Button26", "Edit1a", "Button8",
                                          "edSendString", "btnSendString" }
                                         + quickButtonsInLayoutOrder());
        QTest::newRow("GPIO") << int(TForm1::TabUdp) << 1
                              << QStringList { "btnGpioON", "btnGpioOFF", "cbxGpio11", "Button43",
                                     "cbxGpio12", "cbxGpio18", "Button41", "cbxGpioPWM",
                                     "TrackBar1", "TrackBar2", "TrackBar3", "CheckBox6",
                                     "cbxPwmFreq", "Button42" };
        // Built when first shown, the page still sits between its tab's neighbours: after the
        // module list's buttons, before the link to the module.
        QTest::newRow("GPIO among its neighbours")
            << int(TForm1::TabUdp) << 1
            << QStringList { "btnWriteUdpConfig", "btnGpioON", "Button42", "edUdpTxPort" };
    }
    void tabFollowsTheLayout()
    {
        QFETCH(int, tab);
        QFETCH(int, udpPage);
        QFETCH(QStringList, order);
        KeyRig rig;
        QVERIFY(rig.ready());
        rig.window.showTab(tab);
        if (udpPage >= 0)
            rig.child<QTabWidget>("pcUdp")->setCurrentIndex(udpPage);
        QCOMPARE(chainOrder(rig.window, order), order);
    }

    // The confirmations before what cannot be undone: Enter and Escape say No, only a chosen
    // Yes says Yes.
    void enterDoesNotConfirm_data()
    {
        // The key pressed on the question; none: its Yes button is clicked.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QMessageBox::No);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QMessageBox::No);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QMessageBox::No);
        QTest::newRow("Yes clicked") << 0 << int(QMessageBox::Yes);
    }
    void enterDoesNotConfirm()
    {
        QFETCH(int, key);
        QFETCH(int, answer);
        bool pressed = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            if (key)
                QTest::keyClick(box, Qt::Key(key));
            else
                box->button(QMessageBox::Yes)->click();
            pressed = true;
        });
        const QMessageBox::StandardButton said
            = AskYesNo(QStringLiteral("Are you sure ?"), QStringLiteral("Reset"));
        QVERIFY(pressed);
        QCOMPARE(int(said), answer);
    }

    // On the Terminal tab, Enter on a focused "Factory defaults" and on its question restores
    // nothing.
    void enterOnFactoryDefaultsRestoresNothing()
    {
        KeyRig rig;
        QVERIFY(rig.ready());
        setMessagePresenter({});
        rig.startInAtMode();
        rig.window.showTab(TForm1::TabTerminal);
        auto *defaults = rig.child<QAbstractButton>("Button23");
        defaults->setFocus();
        QTest::keyClick(defaults, Qt::Key_Return); // a button of a window, not of a dialog
        bool asked = false;
        QTimer::singleShot(0, [&] {
            QWidget *question = QApplication::activeModalWidget();
            QVERIFY(question);
            asked = true;
            QTest::keyClick(question, Qt::Key_Return);
        });
        QTest::keyClick(defaults, Qt::Key_Space);
        QVERIFY(asked);
        rig.time.advanceBy(2s);
        QVERIFY(!rig.received().contains(QStringLiteral("AT+RELD")));
    }
};

QTEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
