// "Apply profile to selected..." from the window, in virtual time over a LAN of fake modules
// (batchrig.h): the ticked modules written, each one's state in the list's state column in the
// window's language while the report stays English, Cancel and "Retry failed", "Save report..."
// and the refusals said in the dialog.
#include "../core/batchrig.h"
#include "app/batchdialog.h"
#include "app/batchpresenter.h"
#include "app/filedialogs.h"
#include "app/modulelistmodel.h"
#include "app/tform1.h"
#include "app/translations.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace zel;

// Drives the batch dialog through its own controls, found by object name, and compares what the
// list, the dialog's labels, the report file and the fake modules each recorded. WindowBatchRig
// puts a real window on top of BatchRig's core and fleet; a test builds one, ticks modules and
// opens the dialog with open(), presses Start with startWith(), then moves virtual time with
// advance() or runToEnd(). Translations must be created before the rig, so that the window is
// built, used and destroyed while they are in place. The metatype lets UiLanguage be a column of
// test data.
Q_DECLARE_METATYPE(zel::UiLanguage)

namespace {

// Three keys in two groups. The report in ticksWrittenStatesShown counts 2 changed fields and
// still names the module MOD-1, so a key added here can alter the expected row.
const QString Template = QStringLiteral("[STA]\nSSID=Factory\n[COMMON]\nmoduleid=TEMPLATE-ID\n"
                                        "ntpser=192.0.2.50\n");

// The window over the rig's application core, its list filled by one Refresh.
struct WindowBatchRig : BatchRig
{
    explicit WindowBatchRig(int modules)
        : BatchRig(modules)
    {
        // The base class and the members below are complete by now, so `window` already has its
        // core. The list has to be filled before any test ticks a module, because rowOf() looks
        // modules up in it.
        window.show();
        network().rediscover(QString());
        advance(3000);
        model = window.findChild<ModuleListModel *>();
        presenter = window.findChild<BatchPresenter *>();
        // Local to the constructor, so the file is closed and fully on disk before a test types
        // its path into the dialog.
        QFile file(folder.filePath(QStringLiteral("template.ini")));
        if (file.open(QIODevice::WriteOnly))
            file.write(Template.toUtf8());
    }
    // saveReport() installs a presenter that captures its local variables by reference. Clearing
    // it here also covers a test that returns early from a failed check.
    ~WindowBatchRig() { setFileDialogPresenter({}); }

    // Ticks the modules of `indexes` (of the fleet) and opens the dialog as its button does.
    BatchDialog *open(const QList<int> &indexes)
    {
        for (int index : indexes)
            model->setChecked(rowOf(index), true);
        presenter->open();
        return presenter->dialog();
    }
    // Finds the row by address, so tests don't depend on the order of the list. `index` counts
    // from 0 while the modules' names count from 1: index 0 is MOD-1. Gives -1 when no row shows
    // the address.
    int rowOf(int index) const
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, ModuleListModel::ColumnIp).data().toString()
                == fleet.at(index).ip)
                return row;
        }
        return -1;
    }
    QString stateOf(int index) const
    {
        return model->index(rowOf(index), ModuleListModel::ColumnState).data().toString();
    }
    // Usable only after open(), since it searches inside the presenter's dialog. Both the object
    // name and the type T must match, otherwise the result is null.
    template<typename T> T *in(const char *name) const
    {
        return presenter->dialog()->findChild<T *>(QString::fromLatin1(name));
    }
    // Qt ignores click() on a disabled button, so the tests check isEnabled() separately where it
    // matters.
    void click(const char *button) { in<QPushButton>(button)->click(); }
    QString notes() const { return in<QLabel>("lbBatchNotes")->text(); }
    QString summary() const { return in<QLabel>("lbBatchSummary")->text(); }
    void startWith(const QString &profile)
    {
        in<QLineEdit>("edBatchProfile")->setText(profile);
        click("btnBatchStart");
    }
    // This name hides the base class's runToEnd(), hence the qualified call.
    bool runToEnd() { return BatchRig::runToEnd(core.batch()); }

    QTemporaryDir folder;
    // Built from the base class's `core`, and destroyed before it and before `folder`. The two
    // pointers below belong to the window's object tree and are not deleted here.
    TForm1 window { core };
    ModuleListModel *model = nullptr;
    BatchPresenter *presenter = nullptr;
};

} // namespace

class TstBatchWindow : public QObject
{
    Q_OBJECT

    zel::test::IsolatedEnvironment m_env;

private slots:
    // Qt Test calls this before each data row, so settings stored by one row don't carry over to
    // the next.
    void init() { m_env.clearSettings(); }

    // The states go through the list as the modules are written, in the window's language;
    // the report beside them says the same in English.
    void ticksWrittenStatesShown_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QStringList>("states");
        // Only the start of the summary, because the elapsed time that follows it varies.
        QTest::addColumn<QString>("summary");
        QTest::newRow("English") << UiLanguage::English
                                 << QStringList { "reading", "writing", "verifying", "done" }
                                 << "3 of 3 done and verified in ";
        QTest::newRow("Polish") << UiLanguage::Polish
                                << QStringList { "odczyt", "zapis", "sprawdzanie", "gotowe" }
                                << "gotowe i sprawdzone: 3 z 3 w czasie ";
    }
    void ticksWrittenStatesShown()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QStringList, states);
        QFETCH(QString, summary);
        const Translations translations(language);
        // Four modules with three ticked: index 1 stays out as the control that must hear nothing.
        WindowBatchRig rig(4);
        QCOMPARE(rig.model->rowCount(), 4);
        BatchDialog *dialog = rig.open({ 0, 2, 3 });
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(rig.in<QLabel>("lbBatchCount")->text(),
            language == UiLanguage::Polish ? QStringLiteral("3 moduły zaznaczone na liście.")
                                           : QStringLiteral("3 modules ticked in the list."));
        // What the column said before: the answer to the Refresh.
        QStringList seen { rig.stateOf(0) };
        // The signal comes for changes in other rows too, so the state of module 0 is read again
        // each time and kept only when it differs from the last one. A change in module 2 while
        // module 0 is "writing" adds nothing.
        connect(rig.model, &ModuleListModel::dataChanged, this, [&] {
            const QString state = rig.stateOf(0);
            if (seen.isEmpty() || seen.last() != state)
                seen << state;
        });
        rig.startWith(rig.folder.filePath(QStringLiteral("template.ini")));
        // No virtual time has passed since the click, so the buttons must change at once and not
        // with the first answer.
        QVERIFY(!rig.in<QPushButton>("btnBatchStart")->isEnabled());
        QVERIFY(rig.in<QPushButton>("btnBatchCancel")->isEnabled());
        QVERIFY(rig.runToEnd());
        // mid(1) drops the state left by the Refresh. What remains must be exactly
        // "reading|writing|verifying|done" in English, so a skipped, repeated or reordered state
        // fails.
        QCOMPARE(seen.mid(1).join(u'|'), states.join(u'|'));
        QCOMPARE(rig.stateOf(2), states.last());
        QCOMPARE(rig.stateOf(3), states.last());
        // The module not ticked is left alone.
        QVERIFY(rig.fleet[1].heard.isEmpty());
        QVERIFY(!states.contains(rig.stateOf(1)));
        QVERIFY2(rig.summary().startsWith(summary), qPrintable(rig.summary()));
        QVERIFY(rig.in<QPushButton>("btnBatchStart")->isEnabled());
        QVERIFY(!rig.in<QPushButton>("btnBatchRetry")->isEnabled());
        QFile report(rig.presenter->reportPath());
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(report.readAll()).split(u'\n');
        QCOMPARE(lines.value(0),
            QStringLiteral("MAC,Address,Module ID,Result,Fields changed,Verified,Time (s),Reason"));
        // The same English row is expected in the Polish run, which shows that the report doesn't
        // follow the window's language. It stops at the comma before the time, which varies.
        QVERIFY2(lines.value(1).startsWith(u"02:5A:45:4C:00:01,198.51.100.11,MOD-1,done,2,yes,"),
            qPrintable(lines.value(1)));
        QVERIFY(rig.notes().contains(QDir::toNativeSeparators(rig.presenter->reportPath())));
        // The presenter chose this path, not the test, so the file is removed explicitly.
        QFile::remove(rig.presenter->reportPath());
    }

    // Cancel stops what has not been written; the reasons show in the list (the report's stay
    // English), and "Retry failed" writes those left.
    void cancelThenRetryFailed_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("queued");
        QTest::addColumn<QString>("reading");
        QTest::newRow("English") << UiLanguage::English << "cancelled: cancelled before it started"
                                 << "cancelled: cancelled before anything was written";
        QTest::newRow("Polish") << UiLanguage::Polish << "przerwane: przerwano przed rozpoczęciem"
                                << "przerwane: przerwano, zanim cokolwiek zapisano";
    }
    void cancelThenRetryFailed()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QString, queued);
        QFETCH(QString, reading);
        const Translations translations(language);
        WindowBatchRig rig(3);
        rig.open({ 0, 1, 2 });
        // One at a time, so that module 0 is being read while modules 1 and 2 still wait. With
        // more in parallel, module 1 could have started too and would give the other reason.
        rig.in<QSpinBox>("seBatchParallel")->setValue(1);
        rig.startWith(rig.folder.filePath(QStringLiteral("template.ini")));
        // Short enough to catch module 0 still reading, which the next check confirms.
        rig.advance(20);
        QCOMPARE(rig.stateOf(0), language == UiLanguage::Polish ? "odczyt" : "reading");
        rig.click("btnBatchCancel");
        // Checked without advancing time: Cancel ends the batch within the click itself.
        QVERIFY(!rig.core.batch().running());
        QCOMPARE(rig.stateOf(0), reading);
        QCOMPARE(rig.stateOf(1), queued);
        // The core keeps the reason in English even when the list shows it in Polish.
        QCOMPARE(
            rig.core.batch().modules().at(1).reason, QStringLiteral("cancelled before it started"));
        QVERIFY(rig.in<QPushButton>("btnBatchRetry")->isEnabled());
        QVERIFY(!rig.in<QPushButton>("btnBatchCancel")->isEnabled());
        // Lets anything still pending from the cancelled read come due before the retry starts.
        rig.advance(5000);
        rig.click("btnBatchRetry");
        QVERIFY(rig.core.batch().running());
        QVERIFY(!rig.in<QPushButton>("btnBatchRetry")->isEnabled());
        QVERIFY(rig.runToEnd());
        const QString done = language == UiLanguage::Polish ? "gotowe" : "done";
        for (int index = 0; index < 3; ++index)
            QCOMPARE(rig.stateOf(index), done);
        // None of the three was done before the retry, so it must take the interrupted module as
        // well as the two that never started.
        QCOMPARE(rig.core.batch().summary().done, 3);
        QFile::remove(rig.presenter->reportPath());
    }

    // A module that does not answer is reported; "Save report..." writes where the user says
    // and says so, or says why it could not.
    void saveReport_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("saved") << true;
        QTest::newRow("folder missing") << false;
    }
    void saveReport()
    {
        QFETCH(bool, writable);
        WindowBatchRig rig(2);
        // Set after the rig's Refresh, so the module is in the list and can be ticked but then
        // stays quiet during the batch.
        rig.fleet[1].silent = true;
        rig.open({ 0, 1 });
        rig.startWith(rig.folder.filePath(QStringLiteral("template.ini")));
        QVERIFY(rig.runToEnd());
        QVERIFY2(rig.stateOf(1).startsWith(u"no answer: did not answer on its link"),
            qPrintable(rig.stateOf(1)));
        QVERIFY(rig.in<QPushButton>("btnBatchRetry")->isEnabled());
        // The "missing" folder is never created, and QFile doesn't create folders when it opens a
        // file, so this path can't be written.
        const QString path = rig.folder.filePath(
            writable ? QStringLiteral("saved.csv") : QStringLiteral("missing/saved.csv"));
        QList<FileDialogRequest> asked;
        setFileDialogPresenter([&](const FileDialogRequest &request) {
            asked << request;
            return path;
        });
        rig.click("btnBatchSave");
        // Also guards the first() calls below, which need a non-empty list.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().mode, FileDialogRequest::Mode::Save);
        QCOMPARE(asked.first().defaultSuffix, QStringLiteral("csv"));
        QFile saved(path);
        // Works both ways: the file must exist after a successful save and must not exist after a
        // failed one.
        QCOMPARE(saved.open(QIODevice::ReadOnly), writable);
        if (writable) {
            const QString text = QString::fromUtf8(saved.readAll());
            QVERIFY(text.contains(u",MOD-1,done,"));
            QVERIFY(text.contains(u"02:5A:45:4C:00:02,198.51.100.12,MOD-2,no answer,0,no,"));
            QCOMPARE(rig.notes(),
                QStringLiteral("The report was saved in %1.").arg(QDir::toNativeSeparators(path)));
        } else {
            // Only the start is compared, because the reason after it depends on the system.
            QVERIFY2(rig.notes().startsWith(u"The report could not be saved: "),
                qPrintable(rig.notes()));
            QVERIFY(rig.in<QLabel>("lbBatchNotes")->font().bold());
        }
        QFile::remove(rig.presenter->reportPath());
    }

    // What keeps a batch from starting is said in the dialog, and nothing is sent.
    void refusedToStart_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("profile"); // a file name in the rig's folder, or empty
        QTest::addColumn<QString>("csv");
        QTest::addColumn<bool>("groups");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("note");
        QTest::newRow("no template")
            << UiLanguage::English << ""
            << "" << true << true << "Cannot start: choose the template profile.";
        QTest::newRow("no template, Polish")
            << UiLanguage::Polish << ""
            << "" << true << true << "Nie można rozpocząć: wybierz profil-wzorzec.";
        // The note is just the common prefix here, so this row checks the refusal and not its
        // wording.
        QTest::newRow("template missing") << UiLanguage::English << "none.ini"
                                          << "" << true << true << "Cannot start: ";
        QTest::newRow("no group") << UiLanguage::English << "template.ini"
                                  << "" << false << true
                                  << "Cannot start: no group is chosen (sta, ap, common).";
        QTest::newRow("no module") << UiLanguage::English << "template.ini"
                                   << "" << true << false << "Cannot start: no module is chosen.";
        // Columns count from 1: "MAC" is column 1 and "STA colour", which is no profile key, is
        // column 2.
        QTest::newRow("bad CSV, Polish")
            << UiLanguage::Polish << "template.ini"
            << "MAC,STA colour\n"
            << true << true << "values.csv: kolumna 2 \"STA colour\": to nie jest klucz profilu";
    }
    void refusedToStart()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QString, profile);
        QFETCH(QString, csv);
        QFETCH(bool, groups);
        QFETCH(bool, ticked);
        QFETCH(QString, note);
        const Translations translations(language);
        WindowBatchRig rig(2);
        rig.open({ 0 });
        // Unticked after the dialog was opened, so the refusal shows that the ticks are taken as
        // they stand at Start, not as they were at open().
        if (!ticked)
            rig.model->setChecked(rig.rowOf(0), false);
        for (const char *box : { "cbBatchSta", "cbBatchAp", "cbBatchCommon" })
            rig.in<QCheckBox>(box)->setChecked(groups);
        if (!csv.isEmpty()) {
            QFile file(rig.folder.filePath(QStringLiteral("values.csv")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(csv.toUtf8());
            // Written out before the path is entered, so the dialog finds the whole text whenever
            // it reads the file.
            file.close();
            rig.in<QLineEdit>("edBatchCsv")->setText(file.fileName());
        }
        rig.startWith(profile.isEmpty() ? QString() : rig.folder.filePath(profile));
        const QString cannot
            = language == UiLanguage::Polish ? "Nie można rozpocząć: " : "Cannot start: ";
        // Two checks because the note need not follow the prefix directly; for the bad CSV it
        // starts with the file's name.
        QVERIFY2(
            rig.notes().startsWith(cannot) && rig.notes().contains(note), qPrintable(rig.notes()));
        QVERIFY(rig.in<QLabel>("lbBatchNotes")->font().bold());
        QVERIFY(!rig.core.batch().running());
        QVERIFY(rig.in<QPushButton>("btnBatchStart")->isEnabled());
        // Gives a request sent late the time to arrive, so the empty record below means that
        // nothing was sent at all.
        rig.advance(1000);
        QVERIFY(rig.fleet[0].heard.isEmpty());
    }
};

QTEST_MAIN(TstBatchWindow)
#include "tst_batchwindow.moc"
