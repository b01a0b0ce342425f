// Every run shown in a progress dialog that follows it: Stop, Escape and the window manager's
// close stop a running sequence; how it ended is said in the status bar, and in the dialog when
// something failed.
#include "app/mainview.h"
#include "app/progresspresenter.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "testenvironment.h"
#include "windows/tfrmprogressbar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace zel;

namespace {

// Checks the progress dialog with a real ModuleSession and ProgressPresenter against a view that
// offers only a window and a status label. Rig begins a read of three commands, which brings up
// the dialog; the tests then step, stop or finish the run by hand and read the dialog and the
// label. The dialog is held in a QPointer, as it may be deleted when it closes.
class FakeView final : public MainView
{
public:
    QWidget *widget() override { return &window; }
    StatusBarPanel *pnlUDP() const override { return nullptr; }
    StatusBarPanel *Panel2() const override { return nullptr; }
    StatusBarPanel *Panel6a() const override { return nullptr; }
    QLabel *statusText() const override { return &status; }
    StatusLamp *Panel6() const override { return nullptr; }
    void setUdpServerLamp(bool) override { }
    void StepActivityTicker() override { }
    TerminalPage *terminalPage() override { return nullptr; }
    void showTab(int) override { }
    void setScanEnabled(bool) override { }
    void startSerialLink() override { }
    QString pingTarget() const override { return {}; }
    QString gmtShift() const override { return {}; }
    QString staNetPort() const override { return {}; }

    QWidget window;
    // Mutable because statusText() is const but has to hand out a pointer through which the label
    // can be changed.
    mutable QLabel status;
};

struct Rig
{
    Rig()
    {
        view.window.show();
        // The presenter is a member, so it exists before this body runs and can react to the new
        // run. The dialog can only be asked for after this call.
        run = &session.beginRun(SequenceRun::Mode::Read, SequenceRun::Channel::Serial,
            { "AT+WMODE", "AT+WSSSID", "AT+WSKEY" });
        dialog = TfrmProgressBar::current();
    }
    QPushButton *button(const char *name) const
    {
        return dialog->findChild<QPushButton *>(QLatin1String(name));
    }
    // The sequencer's walk over a module that answers every line.
    void walk() const
    {
        QString line;
        // takeLine() returns false once the list is used up, so three commands give three turns.
        while (run->takeLine(line)) {
            run->lineSent(line);
            run->lineAnswered(line);
        }
    }

    // The order matters: the presenter refers to the session and the view, so it is built after
    // them and destroyed before them.
    FakeView view;
    ModuleSession session;
    ProgressPresenter presenter { session, view };
    QPointer<SequenceRun> run;
    QPointer<TfrmProgressBar> dialog;
};

} // namespace

class TstProgressPresenter : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

private slots:
    void stoppingARunningSequence_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Stop") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window manager") << "manager";
    }
    void stoppingARunningSequence()
    {
        QFETCH(QString, how);
        Rig rig;
        QVERIFY(rig.dialog);
        QVERIFY(rig.button("btnStop")->isVisible());
        QString line;
        // Taking one line is enough for it to count as gone out, hence "1 of 3" at the end.
        rig.run->takeLine(line);
        if (how == "button") {
            QTest::mouseClick(rig.button("btnStop"), Qt::LeftButton);
        } else if (how == "escape") {
            QTest::keyClick(rig.dialog, Qt::Key_Escape);
        } else {
            QCloseEvent close;
            // Marks the event as coming from the window system, which sets it apart from a close()
            // made by the program.
            QSpontaneKeyEvent::setSpontaneous(&close);
            QCoreApplication::sendEvent(rig.dialog->windowHandle(), &close);
        }
        QCOMPARE(rig.run->state(), SequenceRun::State::Stopped);
        QVERIFY(!rig.run->isOpen());
        // The dialog may close or be deleted only when events are processed, so both outcomes are
        // accepted and waited for.
        QTRY_VERIFY(rig.dialog.isNull() || !rig.dialog->isVisible());
        QCOMPARE(rig.view.status.text(), "Read stopped by the user: 1 of 3 commands went out");
    }

    void failuresAreNamedAndTheEndIsSaid()
    {
        Rig rig;
        // One failure is recorded before the walk: the command, its reply, then the count. The
        // walk answers all three lines, so the end reads 2 of 3 with 1 failed.
        rig.session.queueCommand(QStringLiteral("AT+WSSSID"));
        rig.session.noteReply(QStringLiteral("+ERR=-2"));
        rig.session.countFailure(QStringLiteral("AT+WSSSID"));
        rig.walk();
        rig.run->finish();
        QVERIFY(rig.dialog && rig.dialog->isVisible());
        auto *failed = rig.dialog->findChild<QComboBox *>(QStringLiteral("cbxErr"));
        QCOMPARE(failed->currentText(), "SSID (AT+WSSSID): +ERR=-2");
        auto *status = rig.dialog->findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(status->text(), "Read ended: 1 of 3 commands failed");
        QVERIFY(!rig.button("btnStop")->isVisible());
        QVERIFY(rig.button("btnClose")->isVisible());
        // The time taken varies, so only the text before and after it is compared.
        QVERIFY(rig.view.status.text().startsWith("Read 2 of 3 commands in "));
        QVERIFY(rig.view.status.text().endsWith(", 1 failed"));
    }

    void aCleanEndClosesTheDialog()
    {
        Rig rig;
        rig.walk();
        rig.run->finish();
        // With no failure to show, the dialog goes away without a click.
        QTRY_VERIFY(rig.dialog.isNull() || !rig.dialog->isVisible());
        QVERIFY(rig.view.status.text().startsWith("Read 3 of 3 commands in "));
    }
};

QTEST_MAIN(TstProgressPresenter)
#include "tst_progresspresenter.moc"
