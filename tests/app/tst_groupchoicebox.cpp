// The UDP tab's group choice: picking reports the item, and the drawn box follows the flag in
// every drawing state; the UDP tab binds it to the write's flags.
#include "app/groupchoicebox.h"
#include "app/tform1.h"
#include "network/networkcore.h"
#include "network/udpconfiguploader.h"
#include "testenvironment.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace zel;

namespace {

// The item drawn into an image, with the flag and the state given.
QImage drawn(bool flag, bool highlighted)
{
    QImage image(120, 18, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    GroupChoiceBox::drawItem(
        painter, image.rect(), QStringLiteral("STA"), flag, QPalette(), highlighted);
    return image;
}

// The pixels of the check box's span only.
QImage boxPart(const QImage &item)
{
    return item.copy(GroupChoiceBox::BoxLeft, 0, GroupChoiceBox::BoxRight - GroupChoiceBox::BoxLeft,
        item.height());
}

} // namespace

class TstGroupChoiceBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void boxFollowsTheFlag_data()
    {
        QTest::addColumn<bool>("highlighted");
        QTest::newRow("plain") << false;
        QTest::newRow("highlighted") << true;
    }
    void boxFollowsTheFlag()
    {
        QFETCH(bool, highlighted);
        const QImage on = drawn(true, highlighted);
        const QImage off = drawn(false, highlighted);
        QVERIFY(boxPart(on) != boxPart(off));
        // The text is the same either way, from 16 pixels on.
        QCOMPARE(on.copy(GroupChoiceBox::TextLeft, 0, 100, 18),
            off.copy(GroupChoiceBox::TextLeft, 0, 100, 18));
    }

    // ComboBox2 on the UDP tab: picking STA twice leaves it unselected, and the item shows it.
    void udpTabPicksToggleTheWriteFlags()
    {
        TForm1 w;
        auto *box = w.findChild<GroupChoiceBox *>(QStringLiteral("ComboBox2"));
        QVERIFY(box);
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(1), QStringLiteral("STA"));
        UdpConfigUploader &uploader = w.network().uploader();
        emit box->activated(1);
        QVERIFY(uploader.Selected(1));
        QVERIFY(box->flag(1));
        emit box->activated(1);
        QVERIFY(!uploader.Selected(1));
        QVERIFY(!box->flag(1));
        QVERIFY(!box->flag(0) && !box->flag(2));
    }
};

QTEST_MAIN(TstGroupChoiceBox)
#include "tst_groupchoicebox.moc"
