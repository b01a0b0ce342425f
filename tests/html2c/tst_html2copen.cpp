// The "html2c" button of the "Tools / settings" tab opens the converter from its module.
#include "app/toolspage.h"
#include "app/tvxformstorage.h"
#include "messageboxcatcher.h"
#include "testenvironment.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace zel;

class TstHtml2cOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void buttonOpensOneWindowAtATime()
    {
        QWidget mainWindow;
        auto *page = new ToolsPage(&mainWindow);
        auto *group = page->findChild<QGroupBox *>("grTools");
        QVERIFY(group);
        QCOMPARE(group->title(), " tools ");
        auto *button = group->findChild<QPushButton *>("btHtml2c");
        QVERIFY(button);
        QCOMPARE(button->text(), "html2c");

        button->click();
        // A message box that runs its own event loop inside click() is answered there by the
        // catcher's timer, so its text is already in the list when click() returns.
        QVERIFY2(m_boxes.texts().isEmpty(), qPrintable(m_boxes.texts().join('\n')));
        // A QPointer turns null when its widget is destroyed, which is how the second click shows
        // that the first window is gone, not just hidden.
        QPointer<QWidget> first = mainWindow.findChild<QWidget *>("frmHtml2c");
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->windowTitle(), "html2c converter");
        // The program's form storage keeps its place.
        QVERIFY(first->findChild<TVxFormStorage *>(QString(), Qt::FindDirectChildrenOnly));

        button->click();
        QVERIFY(!first); // reopening replaced it
        const QList<QWidget *> windows = mainWindow.findChildren<QWidget *>("frmHtml2c");
        // findChildren() returns hidden windows too, so a size of 1 rules out an old one left
        // behind.
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isVisible());
    }

private:
    std::unique_ptr<test::IsolatedEnvironment> m_env;
    // Its timer needs the application object, which QTEST_MAIN creates before the test object.
    MessageBoxCatcher m_boxes;
};

QTEST_MAIN(TstHtml2cOpen)
#include "tst_html2copen.moc"
