/*
 * Checks the progress dialog of the command sequences through its real widgets: its first state,
 * the list of failed commands, who may close it and when, recovery, and its position over the main
 * window. A test gets its dialog from ShowProgressDialog(), reads the controls through Controls
 * and calls the methods a sequence would call. init() builds a new main window and clears
 * m_linkStops, which counts closedByUser signals once countUserCloses() has connected a dialog.
 * Since current() tracks one dialog for the whole program, the tests also check when it is
 * replaced or cleared.
 */
#include "testenvironment.h"
#include "windows/tfrmprogressbar.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <memory>

using namespace zel;

namespace {

// What the window manager's close button does: a spontaneous close through the window.
bool windowManagerClose(QWidget *window)
{
    // Goes to the QWindow instead of calling close() on the widget, which is the path the "caller"
    // row of closing() takes. The dialog must have been shown, as windowHandle() is null until the
    // native window exists. The result tells whether the dialog let itself be closed.
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
    return event.isAccepted();
}

QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// The dialog's controls, found by the names the sequences know them by.
struct Controls
{
    explicit Controls(TfrmProgressBar *dialog)
        : Label1(dialog->findChild<QLabel *>("Label1"))
        , Label2(dialog->findChild<QLabel *>("Label2"))
        , Label3(dialog->findChild<QLabel *>("Label3"))
        , imgRead(dialog->findChild<QLabel *>("imgRead"))
        , imgSend(dialog->findChild<QLabel *>("imgSend"))
        , ProgressBar1(dialog->findChild<QProgressBar *>("ProgressBar1"))
        , btnClose(dialog->findChild<QPushButton *>("btnClose"))
        , cbxErr(dialog->findChild<QComboBox *>("cbxErr"))
    { }
    // findChild() gives null when no child has both the name and the type. The other tests use the
    // pointers unchecked, so freshDialog() asks this first.
    bool complete() const
    {
        return Label1 && Label2 && Label3 && imgRead && imgSend && ProgressBar1 && btnClose
            && cbxErr;
    }
    QLabel *Label1, *Label2, *Label3, *imgRead, *imgSend;
    QProgressBar *ProgressBar1;
    QPushButton *btnClose;
    QComboBox *cbxErr;
};

} // namespace

class TstProgressBar : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;
    std::unique_ptr<QWidget> m_main;
    int m_linkStops = 0;

    // Call it once per dialog, before the close: a second call would count the same close twice.
    // The connection ends with the dialog, but the counter is shared by all dialogs of a test.
    void countUserCloses(TfrmProgressBar *dialog)
    {
        connect(dialog, &TfrmProgressBar::closedByUser, this, [this] { ++m_linkStops; });
    }

private slots:

    // Runs before each data row as well as each plain test, so the rows of closing() do not add up
    // in m_linkStops.
    void init()
    {
        m_linkStops = 0;
        m_main = std::make_unique<QWidget>();
        m_main->resize(784, 589);
        m_main->move(10, 5);
        m_main->show();
    }

    void cleanup() { m_main.reset(); }

    void freshDialog()
    {
        TfrmProgressBar *dialog = TfrmProgressBar::ShowProgressDialog(m_main.get());
        QCOMPARE(TfrmProgressBar::current(), dialog);
        const Controls c(dialog);
        QVERIFY(c.complete());
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Reading module configuration"));
        const Qt::WindowFlags flags = dialog->windowFlags();
        // Qt::Tool is made of several bits, some shared with other window types, so the type is
        // compared whole under the mask.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlags(Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint));
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
        // Equal limits mean that the user cannot resize it.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());

        QCOMPARE(c.Label1->text(), QStringLiteral("Please wait, progress ..."));
        QCOMPARE(textColour(c.Label1), QColor(Qt::black));
        QCOMPARE(c.Label2->text(), QStringLiteral("..."));
        QCOMPARE(textColour(c.Label2), QColor(128, 128, 128));
        QCOMPARE(c.Label3->text(), QStringLiteral("0 error(-s)"));
        QCOMPARE(textColour(c.Label3), QColor(Qt::black));
        QCOMPARE(c.ProgressBar1->maximum(), 12);
        QCOMPARE(c.btnClose->text(), QStringLiteral("close"));
        QVERIFY(c.imgRead->isVisible() && !c.imgSend->isVisible());
        QVERIFY(!c.btnClose->isVisible() && !c.cbxErr->isVisible());
        QVERIFY(c.cbxErr->font().italic());
        QCOMPARE(c.cbxErr->palette().color(QPalette::ButtonText), QColor(255, 0, 0));

        // Over the main window, centre on centre (within the rounding).
        const QPoint offset = dialog->frameGeometry().center() - m_main->frameGeometry().center();
        // QRect::center() drops halves, so even a well centred dialog can be one pixel off. A
        // window 801 wide at x 100 has its centre at (100 + 900) / 2 = 500, a dialog 400 wide at
        // 300 at (300 + 699) / 2 = 499.
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
            qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    void secondSequenceReplacesTheDialog()
    {
        // A QPointer, because the second call gets rid of this dialog and a plain pointer would
        // dangle.
        QPointer<TfrmProgressBar> first = TfrmProgressBar::ShowProgressDialog(m_main.get());
        countUserCloses(first);
        first->IncError(QStringLiteral("AT+WMODE"));
        TfrmProgressBar *second = TfrmProgressBar::ShowProgressDialog(m_main.get());
        QVERIFY(second != first);
        QCOMPARE(TfrmProgressBar::current(), second);
        // Waits, since the old dialog may be deleted only when the event loop runs; current() must
        // already have changed by then.
        QTRY_VERIFY(first.isNull());
        const Controls c(second);
        QCOMPARE(second->errors, 0);
        QCOMPARE(c.Label3->text(), QStringLiteral("0 error(-s)"));
        QCOMPARE(c.cbxErr->count(), 0);
        // Being replaced is not a close by the user, so closedByUser stays silent.
        QCOMPARE(m_linkStops, 0);
    }

    void errorsAreListed()
    {
        TfrmProgressBar *dialog = TfrmProgressBar::ShowProgressDialog(m_main.get());
        const Controls c(dialog);
        dialog->IncError(QStringLiteral("AT+WSKEY"));
        // The same command failing three times gives three rows: with AT+WSKEY at index 0, the
        // rows 1 to 3 are AT+WMODE and the newest one, 3, is selected.
        for (int i = 0; i < 3; ++i)
            dialog->IncError(QStringLiteral("AT+WMODE"));
        QCOMPARE(dialog->errors, 4);
        QCOMPARE(c.cbxErr->count(), 4);
        QCOMPARE(c.cbxErr->itemText(1), QStringLiteral("AT+WMODE"));
        QCOMPARE(c.cbxErr->itemText(3), QStringLiteral("AT+WMODE"));
        QCOMPARE(c.cbxErr->currentIndex(), 3);
        QCOMPARE(c.Label3->text(), QStringLiteral("4 error(-s)"));
        QCOMPARE(textColour(c.Label3), QColor(255, 0, 0));
        QVERIFY(c.cbxErr->isVisible() && c.btnClose->isVisible());
    }

    // Assistive technology hears what the list is, with or without rows, and the selected
    // command as its value.
    void errorListKeepsItsName()
    {
        TfrmProgressBar *dialog = TfrmProgressBar::ShowProgressDialog(m_main.get());
        // Fetched while the list is still empty and asked again after two errors, so the name must
        // hold in both states.
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(Controls(dialog).cbxErr);
        QCOMPARE(list->role(), QAccessible::ComboBox);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Failed commands"));
        dialog->IncError(QStringLiteral("AT+WSKEY"));
        dialog->IncError(QStringLiteral("AT+WMODE"));
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Failed commands"));
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("AT+WMODE"));
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("linkStops");
        QTest::newRow("close button") << "button" << 1;
        QTest::newRow("window manager, after an error") << "manager" << 1;
        QTest::newRow("the sequence closes it") << "caller" << 0;
    }

    void closing()
    {
        QFETCH(QString, how);
        QFETCH(int, linkStops);
        QPointer<TfrmProgressBar> dialog = TfrmProgressBar::ShowProgressDialog(m_main.get());
        countUserCloses(dialog);
        // The "manager" row depends on this error: without one the dialog refuses the close, as
        // userCannotCloseBeforeAnError() shows.
        dialog->IncError(QStringLiteral("AT+WMODE"));
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (how == "button")
            QTest::mouseClick(Controls(dialog).btnClose, Qt::LeftButton);
        else if (how == "manager")
            QVERIFY(windowManagerClose(dialog));
        else
            QVERIFY(dialog->close());
        // current() is cleared at once, while the object itself may live until the event loop
        // runs, hence the wait further down.
        QCOMPARE(TfrmProgressBar::current(), nullptr);
        QCOMPARE(m_linkStops, linkStops);
        // A close by the user also takes back the wait cursor; when the sequence closes the
        // dialog, the cursor is left as it was.
        QCOMPARE(QGuiApplication::overrideCursor() == nullptr, linkStops == 1);
        QTRY_VERIFY(dialog.isNull());
        // Override cursors form a stack that belongs to the application, so what the "caller" row
        // leaves would reach the tests after it.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void userCannotCloseBeforeAnError()
    {
        TfrmProgressBar *dialog = TfrmProgressBar::ShowProgressDialog(m_main.get());
        QVERIFY(!windowManagerClose(dialog));
        // Escape closes an ordinary QDialog, so it is tried besides the window manager's close.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QCOMPARE(TfrmProgressBar::current(), dialog);
        QCOMPARE(m_linkStops, 0);
    }

    void recovery()
    {
        TfrmProgressBar *dialog = TfrmProgressBar::ShowProgressDialog(m_main.get());
        const Controls c(dialog);
        dialog->IncError(QStringLiteral("AT+WMODE"));
        dialog->IncError(QStringLiteral("AT+WMODE"));
        dialog->showRecovery();
        QCOMPARE(c.Label1->text(), QStringLiteral("Attempt to solve connection problems ... "));
        QCOMPARE(textColour(c.Label1), QColor(0, 128, 0));
        // The count starts again from 0 after two errors, which is why the next one reads "1
        // error(-s)" and not 3.
        QCOMPARE(dialog->errors, 0);
        QVERIFY(!c.cbxErr->isVisible() && !c.btnClose->isVisible() && !c.Label3->isVisible());

        // Later errors bring back the list and "close", but not the count.
        dialog->IncError(QStringLiteral("AT+WANN"));
        QCOMPARE(dialog->errors, 1);
        QVERIFY(c.cbxErr->isVisible() && c.btnClose->isVisible());
        QVERIFY(!c.Label3->isVisible());
        // The hidden label is still kept up to date.
        QCOMPARE(c.Label3->text(), QStringLiteral("1 error(-s)"));
        QCOMPARE(c.cbxErr->currentText(), QStringLiteral("AT+WANN"));

        dialog->showStopped();
        QCOMPARE(c.Label1->text(), QStringLiteral("Reading stopped!"));
        QCOMPARE(textColour(c.Label1), QColor(255, 0, 0));
    }

    // In recovery() an error has already brought "close" back before showStopped(). Here there is
    // none, so showStopped() has to show the button itself, or the user would be left with a
    // dialog that offers no way out.
    void stoppedRightAfterRecoveryCanBeClosed()
    {
        TfrmProgressBar *dialog = TfrmProgressBar::ShowProgressDialog(m_main.get());
        const Controls c(dialog);
        dialog->showRecovery();
        dialog->showStopped();
        QVERIFY(c.btnClose->isVisible());
    }

    void sequenceUpdates()
    {
        TfrmProgressBar *dialog = TfrmProgressBar::ShowProgressDialog(m_main.get());
        const Controls c(dialog);
        const QSize size = dialog->size();
        dialog->setPicture(TfrmProgressBar::Picture::Send);
        dialog->setMaximum(38);
        // QProgressBar ignores a value above its maximum, so a longer sequence must raise the
        // maximum from the initial 12 before it passes that. The 5 used here fits either way.
        dialog->setPosition(5);
        dialog->setDetail(QStringLiteral("AT+WMODE=STA and a very long value that goes on and on"));
        QVERIFY(!c.imgRead->isVisible() && c.imgSend->isVisible());
        QCOMPARE(c.ProgressBar1->maximum(), 38);
        QCOMPARE(c.ProgressBar1->value(), 5);
        QCOMPARE(dialog->size(), size); // a long answer does not stretch the window
        // The pictures come from the resources, not blank.
        const QImage send = c.imgSend->pixmap().toImage();
        // The image is measured in device pixels: at a ratio of 2 it is 96 by 96, which still
        // makes 48 by 48.
        QCOMPARE(send.size() / send.devicePixelRatio(), QSize(48, 48));
        QVERIFY(send.pixelColor(send.width() / 2, send.height() * 2 / 3).alpha() > 0);
    }

    // The expected corner is the main window's corner plus half the difference in size. For the
    // first row that is 100 + (800 - 400) / 2 = 300 and 50 + (600 - 200) / 2 = 250.
    void centredPosition_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("even differences")
            << QRect(100, 50, 800, 600) << QSize(400, 200) << QPoint(300, 250);
        QTest::newRow("half rounds down to even")
            << QRect(100, 50, 801, 601) << QSize(400, 200) << QPoint(300, 250);
        // Half of 403 is 201.5, which becomes 202, while the 200.5 of the row before becomes 200.
        // Cutting off the half would give 301 here, and rounding it up would give 301 there, so
        // the two rows together pin the rule.
        QTest::newRow("half rounds up to even")
            << QRect(100, 50, 803, 603) << QSize(400, 200) << QPoint(302, 252);
        QTest::newRow("left of the primary screen")
            << QRect(-1000, -20, 600, 400) << QSize(401, 201) << QPoint(-900, 80);
        // The difference is negative: (300 - 401) / 2 = -50.5 becomes -50, and the dialog sticks
        // out on both sides instead of being held at the window's edge.
        QTest::newRow("dialog wider than the window")
            << QRect(0, 0, 300, 100) << QSize(401, 201) << QPoint(-50, -50);
    }

    void centredPosition()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, dialog);
        QFETCH(QPoint, expected);
        QCOMPARE(TfrmProgressBar::centredPosition(main, dialog), expected);
    }
};

QTEST_MAIN(TstProgressBar)
#include "tst_progressbar.moc"
