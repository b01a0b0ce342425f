// What assistive technology finds where a group's title or a window's kind is all that names
// something: the GPIO page's groups, and the service window as a window.
#include "app/gpiopage.h"
#include "app/udppage.h"
#include "testenvironment.h"
#include "windows/tfrmservice.h"

#include <QAccessible>
#include <QGroupBox>
#include <QTest>

using namespace zel;

class TstAccessibleNames : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

    static QAccessibleInterface *accessible(QObject *object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }

private slots:
    void gpioGroupsAreNamedByTheirTitles_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::newRow("outer") << "grGpioMode"
                               << "GPIO & PWM mode";
        QTest::newRow("on / off") << "grGpioOut"
                                  << "GPIO OUT - ON / OFF";
        QTest::newRow("PWM") << "grGpioPwm"
                             << "enable GPIO PWM";
    }

    void gpioGroupsAreNamedByTheirTitles()
    {
        QFETCH(QString, group);
        QFETCH(QString, name);
        UdpPage page;
        auto *box = page.gpioPage()->findChild<QGroupBox *>(group);
        QVERIFY(box);
        QCOMPARE(accessible(box)->role(), QAccessible::Grouping);
        QCOMPARE(accessible(box)->text(QAccessible::Name).trimmed(), name);
    }
};

QTEST_MAIN(TstAccessibleNames)
#include "tst_accessiblenames.moc"
