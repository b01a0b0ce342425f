// The terminals as the user handles them: marks and colours, the time and hex switches, the
// search, copy and "Save log...", the command line's history and completion, and, in the main
// window on the simulated module (virtual time), the log kept across a close, the "no answer"
// line, the log file, the notice next to START and the port list.
#include "app/commandlineedit.h"
#include "app/elidedlabel.h"
#include "app/filedialogs.h"
#include "app/linknoticebar.h"
#include "app/portcombobox.h"
#include "app/terminalbar.h"
#include "common/appsettings.h"
#include "config/commandhistory.h"
#include "memorysettings.h"
#include "windowrig.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace zel;
using namespace std::chrono_literals;
using Kind = TerminalEntry::Kind;

namespace {

// Returns the view's text as displayed, one string per text block, so marks, timestamps and hex
// are included. The tests compare it with lines(), which gives the bare texts.
QStringList blocks(const TerminalView &view)
{
    QStringList out;
    for (QTextBlock b = view.document()->firstBlock(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// Colour of the first character of a block, which is the mark when timestamps are off.
// QTextCursor::charFormat() reports the character before the cursor, hence the position one past
// the block's start. The block must exist and must not be empty.
QColor colourOf(const TerminalView &view, int blockIndex)
{
    const QTextBlock block = view.document()->findBlockByNumber(blockIndex);
    QTextCursor at(block);
    at.setPosition(block.position() + 1);
    return at.charFormat().foreground().color();
}

// Adds five entries whose order the tests rely on: block 0 is the sent command, 1 its reply, 2 an
// added line, 3 an error reply and 4 a warning. The last argument holds the raw bytes for the hex
// display; the added line and the warning have none.
void fill(TerminalLog &log)
{
    // A fixed clock makes the timestamps predictable: 9:08:07 and 654 ms is shown as
    // "09:08:07.654".
    log.setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 8, 7, 654)); });
    log.add(Kind::Sent, QStringLiteral("AT+WMODE"), "AT+WMODE\r");
    log.add(Kind::Received, QStringLiteral("+ok=STA"), "+ok=STA");
    log.add(Kind::Added, QStringLiteral("OK"));
    log.add(Kind::Received, QStringLiteral("+ERR=-1"), "+ERR=-1");
    log.add(Kind::Warning, QStringLiteral("AT+X: refused by the module (+ERR=-1)"));
}

} // namespace

// Tests of the terminal widgets, first on their own and then inside the main window run by
// WindowRig. Each test builds its own widgets; the environment is made once and shared, so init()
// clears the settings and the file dialog presenter before each test.
class TstTerminalView : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }
    void init()
    {
        m_env->clearSettings();
        // An empty presenter removes one that an earlier test may have left behind, whose lambda
        // could refer to locals that no longer exist.
        setFileDialogPresenter({});
    }

    // Each line says what it is by its mark, and by a colour of its kind.
    void linesAreMarkedAndColoured()
    {
        TerminalView view;
        fill(view.log());
        // Entries reach the document through a queue. No event loop runs in this test, so they are
        // flushed before the blocks are read.
        view.flushQueued();
        QCOMPARE(blocks(view),
            QStringList({ "\u2192 AT+WMODE", "\u2190 +ok=STA", "\u00b7 OK", "\u2190 +ERR=-1",
                "! AT+X: refused by the module (+ERR=-1)" }));
        QCOMPARE(view.lines(),
            QStringList({ "AT+WMODE", "+ok=STA", "OK", "+ERR=-1",
                "AT+X: refused by the module (+ERR=-1)" }));
        const QColor sent = colourOf(view, 0);
        const QColor received = colourOf(view, 1);
        const QColor added = colourOf(view, 2);
        // This entry is of Kind::Received, like block 1, so its different colour must come from
        // its text, "+ERR=-1", and not from its kind.
        const QColor refusal = colourOf(view, 3);
        QCOMPARE(received, QColor(0, 128, 255));
        QVERIFY(sent != received && added != received && added != sent);
        QVERIFY(refusal != received);
        // On a dark theme the same kinds stay apart, each readable on the dark base.
        for (Kind kind : { Kind::Sent, Kind::Received, Kind::Added, Kind::Warning })
            QVERIFY(TerminalView::kindColour(kind, false, true).lightness() > 128);
    }

    // The log is filled before the switches are touched, which shows that they apply to entries
    // already there and not just to later ones.
    void timeAndHexRedrawTheLog()
    {
        TerminalView view;
        fill(view.log());
        view.setTimestamps(true);
        QCOMPARE(blocks(view).first(), QStringLiteral("09:08:07.654 \u2192 AT+WMODE"));
        view.setHex(true);
        // In hex, "AT+WMODE\r" becomes 41 54 2B 57 4D 4F 44 45 0D: the carriage return, absent
        // from the text form, appears as 0D. "OK" was added without bytes and stays as text.
        QCOMPARE(blocks(view).mid(0, 3),
            QStringList({ "09:08:07.654 \u2192 41 54 2B 57 4D 4F 44 45 0D",
                "09:08:07.654 \u2190 2B 6F 6B 3D 53 54 41", "09:08:07.654 \u00b7 OK" }));
        view.setTimestamps(false);
        view.setHex(false);
        QCOMPARE(blocks(view).first(), QStringLiteral("\u2192 AT+WMODE"));
        // Five entries went in and five remain: redrawing must neither drop nor repeat any.
        QCOMPARE(view.lines().size(), 5);
    }

    void searchFindsAndCounts()
    {
        QWidget page;
        auto *bar = new TerminalBar(&page);
        auto *view = new TerminalView(&page);
        bar->setView(view, &page);
        fill(view->log());
        view->flushQueued();
        bar->findField()->setText(QStringLiteral("ERR"));
        // "ERR" occurs in the reply "+ERR=-1" and again in the warning that quotes it. Typing the
        // text selects the last match, the one nearest the newest lines, hence "2 of 2".
        QCOMPARE(bar->matchText(), QStringLiteral("2 of 2"));
        QVERIFY(view->textCursor().hasSelection());
        QCOMPARE(view->textCursor().selectedText(), QStringLiteral("ERR"));
        // Every match is highlighted through an extra selection, while the text cursor selects
        // just the current one.
        QCOMPARE(view->extraSelections().size(), 2);
        bar->findNext();
        QCOMPARE(bar->matchText(), QStringLiteral("1 of 2")); // round again
        bar->findNext(true);
        QCOMPARE(bar->matchText(), QStringLiteral("2 of 2"));
        bar->findField()->setText(QStringLiteral("nothing like it"));
        QCOMPARE(bar->matchText(), QStringLiteral("no match"));
        // A search without a match must also remove the highlights of the previous search.
        QVERIFY(view->extraSelections().isEmpty());
    }

    void ctrlFReachesTheSearch()
    {
        QWidget page;
        auto *bar = new TerminalBar(&page);
        auto *view = new TerminalView(&page);
        auto *layout = new QVBoxLayout(&page);
        layout->addWidget(bar);
        layout->addWidget(view);
        bar->setView(view, &page);
        page.show();
        // Keyboard focus is only given inside an active window, so the page has to be shown and
        // active before the shortcut and hasFocus() mean anything.
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(bar->findField()->hasFocus());
        QTest::keyClick(bar->findField(), Qt::Key_Escape);
        // Escape in the search field hands the focus back to the terminal.
        QVERIFY(view->hasFocus());
    }

    void copyAndSave()
    {
        QWidget page;
        auto *bar = new TerminalBar(&page);
        auto *view = new TerminalView(&page);
        bar->setView(view, &page);
        fill(view->log());
        view->flushQueued();
        bar->copyAllAction()->trigger();
        // The copy is what the view displays, marks included, not the bare texts of lines().
        QCOMPARE(QApplication::clipboard()->text(), view->toPlainText());
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\u2192 AT+WMODE")));
    }

    // Up and Down walk what was typed, newest first; the line being typed comes back last.
    void historyWalks()
    {
        // The history is stored in an in-memory settings object, so this test starts from an empty
        // list.
        test::MemorySettings settings;
        CommandHistory history(settings, AppSettings::SerialTerminalHistory);
        CommandLineEdit edit;
        edit.setHistory(&history);
        for (const char *command : { "AT+WMODE", "AT+MID", "AT+UART" }) {
            edit.setText(QLatin1String(command));
            edit.commit();
        }
        // This line is typed but not committed. It is the draft that Down must bring back after
        // the walk through the history.
        edit.setText(QStringLiteral("AT+WS"));
        const auto key = [&](Qt::Key k) {
            QTest::keyClick(&edit, k);
            return edit.text();
        };
        QCOMPARE(key(Qt::Key_Up), QStringLiteral("AT+UART"));
        QCOMPARE(key(Qt::Key_Up), QStringLiteral("AT+MID"));
        QCOMPARE(key(Qt::Key_Up), QStringLiteral("AT+WMODE"));
        // The oldest command is reached, so another Up stays on it instead of wrapping or clearing
        // the line. Down at the draft stays in the same way.
        QCOMPARE(key(Qt::Key_Up), QStringLiteral("AT+WMODE"));
        QCOMPARE(key(Qt::Key_Down), QStringLiteral("AT+MID"));
        QCOMPARE(key(Qt::Key_Down), QStringLiteral("AT+UART"));
        QCOMPARE(key(Qt::Key_Down), QStringLiteral("AT+WS"));
        QCOMPARE(key(Qt::Key_Down), QStringLiteral("AT+WS"));
    }

    // The command's name is completed from the catalogue, its syntax is the hint, and Enter in
    // the list completes without sending.
    void completionGivesTheSyntax()
    {
        CommandLineEdit edit;
        edit.show();
        QApplication::setActiveWindow(&edit);
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        QSignalSpy entered(&edit, &QLineEdit::returnPressed);
        edit.clear();
        // Typed in lower case, yet it finds the upper-case catalogue entry; "at+wsk" is long
        // enough to leave a single candidate.
        QTest::keyClicks(&edit, QStringLiteral("at+wsk"));
        QCompleter *completer = edit.commandCompleter();
        QTRY_VERIFY(completer->popup()->isVisible());
        QCOMPARE(completer->completionCount(), 1);
        QCOMPARE(completer->currentCompletion(), QStringLiteral("AT+WSKEY"));
        // Taking a completion with Enter: the list takes the command into the line and hands
        // the same Enter on to it, which must not send.
        QVERIFY(QMetaObject::invokeMethod(
            completer, "activated", Q_ARG(QString, completer->currentCompletion())));
        // This stands for the Enter handed on by the list: the line consumes it, so returnPressed
        // is not emitted and the count stays at 0.
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(entered.size(), 0);
        QCOMPARE(edit.text(), QStringLiteral("AT+WSKEY"));
        QCOMPARE(edit.hint(),
            QStringLiteral(
                "AT+WSKEY=<auth>,<encry>,<key>   query: AT+WSKEY   \u2014 STA security"));
        completer->popup()->hide();
        // With the completion done and the list closed, Enter is an ordinary one again and is
        // reported once.
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(entered.size(), 1);
        edit.setText(QStringLiteral("hello"));
        QCOMPARE(edit.hint(), QString());
    }

    void elidedTextHasItAll()
    {
        ElidedLabel label;
        label.resize(120, 20);
        const QString text = QStringLiteral(
            "RS232 connection closed - error 2 - Permission error while locking the device");
        label.setText(text);
        QVERIFY(label.isElided());
        QVERIFY(label.shownText().endsWith(QChar(0x2026)));
        QCOMPARE(label.text(), text);
        // The least width stays small although the text is much longer, so a layout can shrink the
        // label instead of being widened by it.
        QVERIFY(label.minimumSizeHint().width() < 100);
        // Widening alone must bring the whole text back, without another setText().
        label.resize(2000, 20);
        QVERIFY(!label.isElided());
    }

    void portListShowsPathDescriptionAndById()
    {
        PortComboBox box;
        box.setPorts({ { "ttyS0", "", "/dev/ttyS0", "", false },
            { "ttyUSB0", "FT232R USB UART", "/dev/ttyUSB0",
                "/dev/serial/by-id/usb-FTDI_FT232R_A1B2-if00-port0", true } });
        // The item's text is the device path, not the short name "ttyUSB0"; the description and
        // the by-id path are kept in item roles.
        QCOMPARE(box.itemText(1), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(box.itemData(1, PortComboBox::DescriptionRole).toString(),
            QStringLiteral("FT232R USB UART"));
        QVERIFY(box.itemData(1, Qt::ToolTipRole).toString().contains(QStringLiteral("usb-FTDI")));
        // A first start offers the USB adapter, not the port built into the PC.
        QCOMPARE(PortComboBox::firstFound({ { "ttyS0", "", "/dev/ttyS0", "", false },
                     { "ttyUSB0", "", "/dev/ttyUSB0", "", true } }),
            QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(PortComboBox::firstFound({ { "ttyS0", "", "/dev/ttyS0", "", false } }),
            QStringLiteral("/dev/ttyS0"));
        // With no ports at all the result is an empty string.
        QCOMPARE(PortComboBox::firstFound({}), QString());
    }

    // In the window: a typed command goes into the history (kept in the settings) and is
    // watched; the log, with a separator, outlives the close and stays usable while closed;
    // the log file, once on, gets every line.
    void windowTerminalAcrossAClose()
    {
        test::WindowRig rig;
        SimFaults faults;
        // The simulated module ignores this command, so the wait for its answer runs out.
        faults.dropCommands = { QStringLiteral("AT+MID") };
        rig.module.setFaults(faults);
        // Switched on before the port is opened, so that the file receives the session from its
        // start.
        rig.window.terminalPage()->terminalBar()->logFileAction()->trigger();
        rig.startInAtMode();
        auto *edit = rig.child<CommandLineEdit>("Edit1a");
        edit->setText(QStringLiteral("AT+MID"));
        rig.child<QPushButton>("Button8")->click();
        // The limit of 5 s is virtual time and leaves ample room for the 1.5 s after which the
        // warning is due.
        QVERIFY(rig.advanceUntil([&] { return !rig.logOf(Kind::Warning).isEmpty(); }, 5s));
        QCOMPARE(
            rig.logOf(Kind::Warning), QStringList { "AT+MID: no answer from the module in 1.5 s" });
        QVERIFY(AppSettings::SerialTerminalHistory.read().contains(QStringLiteral("AT+MID")));

        rig.child<QPushButton>("btnStart")->click(); // Stop
        QVERIFY(rig.advanceUntil([&] { return !rig.port->Active(); }, 5s));
        TerminalView *view = rig.window.terminalPage()->terminal();
        QVERIFY(view->isEnabled());
        QVERIFY(rig.window.terminalPage()->terminalBar()->isEnabled());
        // While the port is closed sending is disabled, but the log can still be read, searched
        // and cleared.
        QVERIFY(!rig.child<QPushButton>("Button8")->isEnabled());
        QVERIFY(rig.child<QPushButton>("Button24")->isEnabled()); // "clear"
        QVERIFY(rig.logOf(Kind::Sent).contains(QStringLiteral("AT+MID")));
        QCOMPARE(rig.logOf(Kind::Separator).size(), 2);
        QVERIFY(rig.logOf(Kind::Separator).last().endsWith(QStringLiteral("COM1 closed")));

        // One file per day and port: on 1 May 2024 it would be 2024-05-01_COM1.log.
        const QString file
            = QDir(m_env->dataDir())
                  .filePath(QStringLiteral("zelwifi-config/logs/")
                      + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral("_COM1.log"));
        QFile written(file);
        QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(file));
        const QString text = QString::fromUtf8(written.readAll());
        QVERIFY(text.contains(QStringLiteral("\u2192 AT+MID\n")));
        QVERIFY(text.contains(QStringLiteral("COM1 closed")));
        QVERIFY(AppSettings::TerminalLogToFile.read());
    }

    void saveLogAsksForAFile()
    {
        test::WindowRig rig;
        rig.startInAtMode();
        const QString path = QDir(m_env->path()).filePath(QStringLiteral("saved-terminal.log"));
        QList<FileDialogRequest> asked;
        // Takes the place of the file dialog: it records the request and answers with the path to
        // save to. It captures locals by reference, so it is removed below before they go out of
        // scope.
        setFileDialogPresenter([&](const FileDialogRequest &request) {
            asked << request;
            return path;
        });
        rig.window.terminalPage()->terminalBar()->saveAction()->trigger();
        setFileDialogPresenter({});
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().mode, FileDialogRequest::Mode::Save);
        // The request's folder also carries the proposed file name, which ends with the port's
        // name.
        QVERIFY(asked.first().folder.endsWith(QStringLiteral("_COM1.log")));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(saved.readAll());
        QVERIFY(text.startsWith(QStringLiteral("# ZEL-WIFI Config terminal log of COM1")));
        QVERIFY(text.contains(QStringLiteral("\u2192 AT+\n")));
    }

    // The port that does not open is named with its reason under START, not only in the
    // status bar.
    void openFailureShowsNextToStart()
    {
        test::WindowRig rig;
        rig.child<QComboBox>("ComboBox1")->setCurrentText(QStringLiteral("COM7"));
        rig.child<QPushButton>("btnStart")->click();
        rig.time.advanceBy(100ms);
        auto *notice = rig.window.findChild<LinkNoticeBar *>(QStringLiteral("linkNotice"));
        QVERIFY(notice);
        // isHidden() reflects the notice's own state, whereas isVisible() would also depend on the
        // window being shown.
        QVERIFY(!notice->isHidden());
        QVERIFY(notice->textLabel()->text().contains(
            QStringLiteral("Cannot open COM7: no such device.")));
        QVERIFY(notice->textLabel()->text().contains(QStringLiteral("Ports present now: COM1.")));
        QVERIFY(rig.window.statusText()->text().startsWith(QStringLiteral("RS232 connection")));
        // START on a port that opens puts it away.
        rig.child<QComboBox>("ComboBox1")->setCurrentText(QStringLiteral("COM1"));
        rig.startInAtMode();
        QVERIFY(notice->isHidden());
    }
};

// Creates the QApplication that the widgets need, then runs the private slots in the order of
// their declaration. The moc file is included below because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TstTerminalView)
#include "tst_terminalview.moc"
