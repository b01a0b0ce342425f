// Every text of the main window reads on what it is drawn on, in the default palette, a dark
// one and a high-contrast one: each page is drawn after a read of the simulated module, and
// for every visible label, caption, button, field, list box and log the colour most of its text
// area has (its background) is compared with the pixel of that area farthest from it (its
// text). Measured on the drawn pixels, so a page painted white under light text, a style sheet
// or a colour of our own that ignores the palette all show.
#include "app/tform1.h"
#include "app/udppage.h"
#include "config/modulesession.h"
#include "windowrig.h"
#include "windows/palettes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <optional>

using namespace zel;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(zel::DesktopPalette)

namespace {

// Measured on anti-aliased pixels, which seldom reach the nominal colour in full: a little
// below the floor the window aims at, far above the 1.0 to 1.6 of a text that cannot be read.
constexpr double EnabledFloor = 2.6;
// Disabled texts are faint on purpose; they must still show.
constexpr double DisabledFloor = 1.5;

QRect checkBoxText(QWidget *w, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(w);
    option.text = static_cast<QAbstractButton *>(w)->text();
    return w->style()->subElementRect(element, &option, w);
}

QRect groupTitle(QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return box->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

QRect comboField(QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    return box->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
}

// Where the widget draws its text, in its own coordinates; nothing for a widget without one.
std::optional<QRect> textArea(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().trimmed().isEmpty())
            return std::nullopt;
        return label->contentsRect();
    }
    if (qobject_cast<QCheckBox *>(w))
        return checkBoxText(w, QStyle::SE_CheckBoxContents);
    if (qobject_cast<QRadioButton *>(w))
        return checkBoxText(w, QStyle::SE_RadioButtonContents);
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        if (button->text().trimmed().isEmpty())
            return std::nullopt;
        return button->rect().adjusted(4, 4, -4, -4);
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return std::nullopt;
        return edit->rect().adjusted(3, 3, -3, -3);
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        if (box->title().trimmed().isEmpty())
            return std::nullopt;
        return groupTitle(box);
    }
    if (auto *log = qobject_cast<QPlainTextEdit *>(w)) {
        if (log->document()->isEmpty())
            return std::nullopt;
        return log->viewport()->geometry();
    }
    if (auto *box = qobject_cast<QComboBox *>(w)) {
        if (box->currentText().isEmpty() || box->isEditable())
            return std::nullopt; // an editable box is measured as its line edit
        return comboField(box);
    }
    return std::nullopt;
}

// The contrast of the drawn text to its background within `area` of `image`.
double drawnContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(QColor(it.key()), QColor(background)));
    return best;
}

QString describe(QWidget *w, const QString &page, double ratio)
{
    return QStringLiteral("%1: %2 %3 \"%4\" %5")
        .arg(page, QString::fromLatin1(w->metaObject()->className()), w->objectName(),
            w->property("text").toString().left(30))
        .arg(ratio, 0, 'f', 2);
}

} // namespace

class TstLegibility : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;
    QStringList m_faults;
    int m_measured = 0;

    // Measures every text shown now; `page` names where in the window it is.
    void measure(QWidget &window, const QString &page)
    {
        QApplication::processEvents();
        const QImage image = window.grab().toImage();
        const auto widgets = window.findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            if (!w->isVisible())
                continue;
            const std::optional<QRect> area = textArea(w);
            if (!area)
                continue;
            const QRect shown = area->intersected(w->visibleRegion().boundingRect());
            if (shown.width() < 4 || shown.height() < 4)
                continue;
            const QRect inWindow(w->mapTo(&window, shown.topLeft()), shown.size());
            const double ratio = drawnContrast(image, inWindow & image.rect());
            ++m_measured;
            if (ratio < (w->isEnabled() ? EnabledFloor : DisabledFloor))
                m_faults << describe(w, page, ratio);
        }
    }

    // Every page of `tabs`, and of the tab widgets on those pages.
    void measurePages(QWidget &window, QTabWidget *tabs, const QString &path)
    {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            const QString page = path + tabs->tabText(i);
            measure(window, page);
            const auto inner = tabs->widget(i)->findChildren<QTabWidget *>();
            for (QTabWidget *nested : inner)
                measurePages(window, nested, page + QStringLiteral(" / "));
        }
    }

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void cleanup() { QApplication::setPalette(desktopPalette(DesktopPalette::Default)); }

    void everyTextReadsOnEveryPage_data()
    {
        QTest::addColumn<DesktopPalette>("kind");
        // Whether the desktop changes to the palette only once the window is up and filled.
        QTest::addColumn<bool>("changedLater");
        QTest::newRow("default") << DesktopPalette::Default << false;
        QTest::newRow("dark") << DesktopPalette::Dark << false;
        QTest::newRow("high contrast") << DesktopPalette::HighContrast << false;
        QTest::newRow("dark after start") << DesktopPalette::Dark << true;
        QTest::newRow("high contrast after start") << DesktopPalette::HighContrast << true;
    }
    void everyTextReadsOnEveryPage()
    {
        QFETCH(DesktopPalette, kind);
        QFETCH(bool, changedLater);
        QApplication::setPalette(desktopPalette(changedLater ? DesktopPalette::Default : kind));
        test::WindowRig rig;
        rig.window.resize(1280, 800);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.window.showTab(TForm1::TabTerminal);
        rig.startInAtMode();
        rig.child<QPushButton>("Button26")->click();
        QVERIFY(rig.advanceUntil([&] { return rig.window.link().session().ConfigReadOnce(); }, 60s));
        // The marks of a missing value are part of what must read.
        rig.window.findChild<UdpPage *>()->markNetPortMissing();
        if (changedLater)
            QApplication::setPalette(desktopPalette(kind));
        m_faults.clear();
        m_measured = 0;
        measurePages(rig.window, rig.child<QTabWidget>("PC"), {});
        QVERIFY2(m_measured > 300, qPrintable(QString::number(m_measured)));
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(u'\n')));
    }
};

QTEST_MAIN(TstLegibility)
#include "tst_legibility.moc"
