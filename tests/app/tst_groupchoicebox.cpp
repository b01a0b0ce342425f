// The UDP tab's group choice: picking reports the item, and the drawn box follows the flag in
// every drawing state; the closed box shows what is ticked; the list stays open while ticking
// and picks nothing by accident (the click that opened it, arrows, letters, the wheel); the
// UDP tab binds it to the write's flags.
#include "app/groupchoicebox.h"
#include "app/tform1.h"
#include "network/networkcore.h"
#include "network/udpconfiguploader.h"
#include "testenvironment.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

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

// The box as the UDP tab has it, in a window of its own, its owner turning flags over.
struct ShownBox
{
    QWidget window;
    GroupChoiceBox *box = new GroupChoiceBox(&window);
    QSignalSpy picked { box, &GroupChoiceBox::itemPicked };

    ShownBox()
    {
        box->addItems({ QStringLiteral("AP"), QStringLiteral("STA"), QStringLiteral("COMMON") });
        box->move(20, 20);
        box->resize(box->sizeHint());
        window.resize(300, 300);
        QObject::connect(box, &GroupChoiceBox::itemPicked, box,
            [this](int index) { box->setFlag(index, !box->flag(index)); });
        window.show();
    }
    QAbstractItemView *list() const { return box->view(); }
    bool listOpen() const { return list()->isVisible(); }
    QPoint itemCentre(int row) const
    {
        return list()->visualRect(box->model()->index(row, 0)).center();
    }
    QList<int> picks() const
    {
        QList<int> rows;
        for (const QList<QVariant> &args : picked)
            rows << args.at(0).toInt();
        return rows;
    }
};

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

    void faceShowsWhatIsTicked_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("face");
        QTest::newRow("none") << QList<int> {} << "none";
        QTest::newRow("one") << QList<int> { 1 } << "STA";
        QTest::newRow("two") << QList<int> { 0, 1 } << "AP + STA";
        QTest::newRow("all") << QList<int> { 0, 1, 2 } << "AP + STA + COMMON";
    }
    void faceShowsWhatIsTicked()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, face);
        ShownBox shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        for (int row : std::as_const(ticked))
            shown.box->setFlag(row, true);
        QCOMPARE(shown.box->faceText(), face);
        QVERIFY(shown.box->accessibleDescription().endsWith(face));
        // Wide enough for every group at once.
        QVERIFY(shown.box->sizeHint().width()
            > shown.box->fontMetrics().horizontalAdvance(QStringLiteral("AP + STA + COMMON")));
        // What is drawn follows the flags, not the item the list last stood on.
        shown.box->setCurrentIndex(0);
        const QImage first = shown.box->grab().toImage();
        shown.box->setCurrentIndex(2);
        QCOMPARE(shown.box->grab().toImage(), first);
        shown.box->setFlag(2, !shown.box->flag(2));
        QVERIFY(shown.box->grab().toImage() != first);
    }

    // Clicks and Space in the open list pick and leave it open; Enter closes it and picks
    // nothing more.
    void tickingKeepsTheListOpen()
    {
        ShownBox shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        shown.box->showPopup();
        QTRY_VERIFY(shown.listOpen());
        QWidget *viewport = shown.list()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, shown.itemCentre(1));
        QVERIFY(shown.listOpen());
        QTest::mouseClick(viewport, Qt::LeftButton, {}, shown.itemCentre(2));
        QVERIFY(shown.listOpen());
        QCOMPARE(shown.picks(), QList<int>({ 1, 2 }));
        QCOMPARE(shown.box->faceText(), QStringLiteral("STA + COMMON"));
        shown.list()->setCurrentIndex(shown.box->model()->index(1, 0));
        QTest::keyClick(shown.list(), Qt::Key_Space);
        QVERIFY(shown.listOpen());
        QCOMPARE(shown.box->faceText(), QStringLiteral("COMMON"));
        QTest::keyClick(shown.list(), Qt::Key_Return);
        QTRY_VERIFY(!shown.listOpen());
        QCOMPARE(shown.picks(), QList<int>({ 1, 2, 1 }));
    }

    // The list opens below the box, and the release of the press that opened it, wherever it
    // lands, picks nothing.
    void openingClickPicksNothing()
    {
        ShownBox shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        shown.box->setCurrentIndex(1);
        QTest::mousePress(shown.box, Qt::LeftButton, {}, shown.box->rect().center());
        QTRY_VERIFY(shown.listOpen());
        const QPoint pressedAt = shown.box->mapToGlobal(shown.box->rect().center());
        QVERIFY(!shown.list()->window()->geometry().contains(pressedAt));
        QVERIFY(shown.list()->window()->geometry().top()
            >= shown.box->mapToGlobal(QPoint(0, shown.box->height())).y());
        QTest::mouseRelease(shown.list()->viewport(), Qt::LeftButton, {}, shown.itemCentre(1));
        QVERIFY(shown.listOpen());
        QVERIFY(shown.picks().isEmpty());
        shown.box->hidePopup();
    }

    // On the closed box arrows open the list, letters and the wheel do nothing: none picks.
    void closedBoxPicksNothingByItself()
    {
        ShownBox shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        shown.box->setFocus();
        QTest::keyClick(shown.box, Qt::Key_S);
        QTest::keyClick(shown.box, Qt::Key_Down);
        QTRY_VERIFY(shown.listOpen());
        shown.box->hidePopup();
        QTRY_VERIFY(!shown.listOpen());
        const QPointF at = shown.box->rect().center();
        QWheelEvent wheel(at, shown.box->mapToGlobal(at), {}, { 0, -120 }, Qt::NoButton, {},
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(shown.box, &wheel);
        QVERIFY(shown.picks().isEmpty());
        QCOMPARE(shown.box->faceText(), QStringLiteral("none"));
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
