/*
 * Checks the small widget helpers of the window against real widgets: the terminal log,
 * checkboxes, line edits, group boxes, message boxes, fonts and start-up pictures. Each test
 * builds its own widgets, calls a helper and reads the result back from Qt, such as the blocks of
 * a document or the pixels of a grabbed image. Log tests number their lines, so the first line
 * left tells how many were cut. Tests that wait for painting need the window shown and the event
 * loop running.
 */
#include "app/afterfirstpaint.h"
#include "app/fonts.h"
#include "app/rastericon.h"
#include "app/terminalview.h"
#include "app/uihelpers.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace zel;

namespace {

// A window that notes each of its paints.
class PaintRecorder : public QWidget
{
public:
    // Holds the list by reference, so the list must be declared before the window and outlive it.
    // Sharing one list with other writers is what makes their order relative to the paints
    // visible.
    explicit PaintRecorder(QStringList &order)
        : m_order(order)
    { }

protected:
    void paintEvent(QPaintEvent *) override { m_order << QStringLiteral("paint"); }

private:
    QStringList &m_order;
};

} // namespace

class TstUiHelpers : public QObject
{
    Q_OBJECT

    static void fill(QPlainTextEdit &log, int lines)
    {
        // The text of a line is its index, so after a cut the first block names the number of
        // lines dropped before it.
        for (int i = 0; i < lines; ++i)
            AddToTerminal(
                &log, QString::number(i), {}, 11, "Consolas", QFont::StyleNormal, Qt::blue);
    }

private slots:
    // The log's left margin reads as part of the log, not as a strip of another colour,
    // whatever the colour around it.
    void terminalMarginIsPaintedAsTheLog()
    {
        QWidget group;
        // The group gets a colour of its own and fills itself with it. If the log left its margin
        // unpainted, this blue would show through and the pixel comparison would fail.
        QPalette around = group.palette();
        around.setColor(QPalette::Window, QColor(223, 241, 255));
        group.setPalette(around);
        group.setAutoFillBackground(true);
        auto *log = new TerminalView(&group);
        log->setGeometry(10, 10, 300, 200);
        group.resize(320, 220);
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        const QImage image = log->grab().toImage();
        const QRect text = log->viewport()->geometry();
        const int y = text.bottom() - 5; // below any line
        // One pixel from the middle of the margin against one 5 pixels inside the text area.
        QCOMPARE(image.pixelColor(text.left() - TerminalView::LeftMargin / 2, y),
            image.pixelColor(text.left() + 5, y));
        // The space between the frame and the viewport is the margin itself, so the text starts
        // exactly that far in.
        QCOMPARE(text.left() - log->frameWidth(), TerminalView::LeftMargin);
    }

    void terminalKeepsAtMost401Lines_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("first");
        QTest::newRow("below the limit") << 400 << 401 << "0";
        QTest::newRow("one over drops a block of 50") << 401 << 352 << "50";
        QTest::newRow("again at the next overflow") << 451 << 352 << "100";
    }

    void terminalKeepsAtMost401Lines()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, first);
        QPlainTextEdit log;
        fill(log, before);
        AddToTerminal(&log, "new", {}, 11, "Consolas", QFont::StyleNormal, Qt::blue);
        QCOMPARE(log.document()->blockCount(), after);
        QCOMPARE(log.document()->firstBlock().text(), first);
        QCOMPARE(log.document()->lastBlock().text(), QStringLiteral("new"));
    }

    // What the log cuts away is gone: an undo history would keep every line a flood ever
    // brought in.
    void terminalKeepsNothingOfWhatItCut_data()
    {
        QTest::addColumn<bool>("queued");
        QTest::newRow("laid out in batches") << true;
        QTest::newRow("laid out one by one") << false;
    }
    void terminalKeepsNothingOfWhatItCut()
    {
        QFETCH(bool, queued);
        TerminalView log;
        for (int batch = 0; batch < 5; ++batch) {
            for (int i = 0; i < 300; ++i) {
                log.log().add(
                    TerminalEntry::Kind::Received, QStringLiteral("line %1").arg(batch * 300 + i));
                // Unqueued rows lay out each line at once; queued rows let 300 pile up, so that
                // one flush has to handle more than a line at a time.
                if (!queued)
                    log.flushQueued();
            }
            log.flushQueued();
            if (batch == 2)
                log.clearLog(); // and it stays so once emptied
        }
        QVERIFY(log.document()->blockCount() <= TerminalView::MaxQueuedLines + 1);
        // The document and the stored entries must be cut together, or blocks would no longer
        // match entries.
        QCOMPARE(log.document()->blockCount(), int(log.log().entries().size()));
        QCOMPARE(log.document()->lastBlock().text(), QStringLiteral("\u2190 line 1499"));
        QCOMPARE(log.document()->availableUndoSteps(), 0);
        QCOMPARE(log.document()->availableRedoSteps(), 0);
    }

    void partColoursOnlyItsCharacters()
    {
        QPlainTextEdit log;
        AddToTerminal(&log, "ERR message", "ERR", 11, "Consolas", QFont::StyleItalic, Qt::red);
        const QTextBlock block = log.document()->lastBlock();
        QTextCursor c(block);
        // A cursor reports the format of the character before it: position 1 reads the "E" of
        // "ERR", and position 5 below reads the "m" of "message", past the coloured part.
        c.setPosition(block.position() + 1);
        QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::red));
        QVERIFY(c.charFormat().fontItalic());
        c.setPosition(block.position() + 5);
        QVERIFY(c.charFormat().foreground().color() != QColor(Qt::red));
        QVERIFY(!c.charFormat().fontItalic());
    }

    void setCheckedSilentlyFiresNothing()
    {
        QCheckBox box;
        int clicks = 0;
        // Both signals are counted: a change made by code emits toggled but not clicked, so the
        // later setChecked gives exactly one.
        connect(&box, &QCheckBox::toggled, [&] { ++clicks; });
        connect(&box, &QCheckBox::clicked, [&] { ++clicks; });
        SetCheckedSilently(&box, true);
        QVERIFY(box.isChecked());
        QCOMPARE(clicks, 0);
        box.setChecked(false); // the handlers are attached again
        QCOMPARE(clicks, 1);
    }

    // A clear button only once there is something to clear: the icon it needs is found then.
    void clearButtonComesWithTheFirstText()
    {
        QLineEdit empty;
        offerClearButton(&empty);
        QVERIFY(!empty.isClearButtonEnabled());
        // Setting an empty text on an empty field must not count as the first text.
        empty.setText(QString());
        QVERIFY(!empty.isClearButtonEnabled());
        QTest::keyClicks(&empty, QStringLiteral("mod"));
        QVERIFY(empty.isClearButtonEnabled());
        // It stays, as a clear button set at once would.
        empty.clear();
        QVERIFY(empty.isClearButtonEnabled());

        QLineEdit filled(QStringLiteral("COM1"));
        // Text that is already there gets its button at once, as no later change can be relied on.
        offerClearButton(&filled);
        QVERIFY(filled.isClearButtonEnabled());
    }

    // What waits for a window's first picture runs once, after that picture has been painted.
    void afterFirstPaintRunsOnceAfterThePaint()
    {
        QStringList order;
        PaintRecorder window(order);
        new AfterFirstPaint(&window, [&order] { order << QStringLiteral("step"); });
        // Running the event loop before the window is shown proves that the step waits for a paint
        // and not just for the next event.
        QCoreApplication::processEvents();
        QVERIFY(order.isEmpty());
        window.resize(120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(order.contains(QStringLiteral("step")));
        // Forces a second paint, which must not run the step again.
        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(order.first(), QStringLiteral("paint"));
        QCOMPARE(order.count(QStringLiteral("step")), 1);
        QVERIFY(order.count(QStringLiteral("paint")) >= 2);
    }

    void enableChildrenStopsAtDirectChildren()
    {
        QGroupBox group;
        auto *edit = new QLineEdit(&group);
        auto *panel = new QWidget(&group);
        auto *inner = new QLineEdit(panel);
        // Disabled explicitly, so it stays disabled when its panel is enabled again. A helper that
        // went down into the panel would enable it.
        inner->setEnabled(false);
        EnableChildren(&group, false);
        QVERIFY(!edit->isEnabled());
        QVERIFY(!panel->isEnabled());
        EnableChildren(&group, true);
        QVERIFY(edit->isEnabled());
        QVERIFY(!inner->isEnabled()); // the panel's own child keeps its state

        QLineEdit notAContainer;
        auto *child = new QWidget(&notAContainer);
        // A line edit is not treated as a container, so its child is left alone.
        EnableChildren(&notAContainer, false);
        QVERIFY(child->isEnabled());
    }

    void messageBoxesGoThroughThePresenter()
    {
        QList<MessageRequest> shown;
        // Answers in place of a real dialog, which would block the test: Yes where that button is
        // offered, otherwise Ok.
        setMessagePresenter([&](const MessageRequest &r) {
            shown << r;
            return r.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
        QCOMPARE(AskYesNo("Are you sure ?", "Reset"), QMessageBox::Yes);
        QCOMPARE(ShowError("bad", "Error"), QMessageBox::Ok);
        // The presenter refers to the local list, so it is taken out before that list goes away.
        setMessagePresenter({});
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].icon, QMessageBox::Question);
        QCOMPARE(shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(shown[1].icon, QMessageBox::Critical);
        QCOMPARE(shown[1].text, QStringLiteral("bad"));
    }

    void designFontsAreDrawnWithInstalledFamilies_data()
    {
        QTest::addColumn<QString>("design");
        QTest::newRow("proportional") << QStringLiteral("Tahoma");
        QTest::newRow("monospace") << QStringLiteral("Courier New");
        QTest::newRow("monospace, other name") << QStringLiteral("Consolas");
    }

    void designFontsAreDrawnWithInstalledFamilies()
    {
        QFETCH(QString, design);
        // The Windows design fonts are rarely installed here: what is drawn must be an installed
        // family at the design's pixel size, and fixed-pitch designs take the desktop's fixed
        // font (which the offscreen test platform leaves proportional).
        const QFont font = designFont(design, 11);
        // QFontInfo gives the font really used for drawing, while QFont only repeats what was
        // asked for.
        const QFontInfo drawn(font);
        QVERIFY2(QFontDatabase::hasFamily(drawn.family()), qPrintable(drawn.family()));
        QCOMPARE(drawn.pixelSize(), 11);
        const QFontInfo desktopFixed(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        if (design == u"Tahoma")
            QVERIFY(!drawn.fixedPitch());
        else
            QCOMPARE(drawn.family(), desktopFixed.family());
        QVERIFY(!drawn.bold());
        QCOMPARE(QFontInfo(designFont(design, 21)).pixelSize(), 21);
        QVERIFY(!designFamilies(design).isEmpty());
    }

    // The start-up pictures come from raw pixel files written at build time: a wrong size, byte
    // order or premultiplication would show a blank or discoloured icon.
    void startupPicturesKeepTheirPixels()
    {
        const QPixmap plain = rasterPixmap(QStringLiteral("icon"), 32, 1.0);
        QCOMPARE(plain.size(), QSize(32, 32));
        // The size is in logical pixels: 32 at a ratio of 2.0 needs 64 x 64 real ones.
        const QPixmap sharp = rasterPixmap(QStringLiteral("icon"), 32, 2.0);
        QCOMPARE(sharp.size(), QSize(64, 64));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);

        const QImage image = plain.toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        int transparent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                // Adds 1 for each match; half-transparent edge pixels count in neither total.
                opaque += alpha == 255;
                transparent += alpha == 0;
            }
        }
        QVERIFY2(opaque > 100, "the icon has a solid body");
        QVERIFY2(transparent > 0, "the icon's corners stay see-through");

        const QIcon icon = rasterIcon(QStringLiteral("icon"), { 16, 32, 64 });
        QCOMPARE(icon.availableSizes(), (QList<QSize> { { 16, 16 }, { 32, 32 }, { 64, 64 } }));
        // An unknown name gives a null pixmap, not a blank one of the wanted size.
        QVERIFY(rasterPixmap(QStringLiteral("no-such-picture"), 16, 1.0).isNull());
    }
};

QTEST_MAIN(TstUiHelpers)
#include "tst_uihelpers.moc"
