// The window in Polish: the built-in translation changes what the window, its dialogs and the
// core say, the plural forms and Qt's own buttons follow, and without it (or once it is gone)
// everything reads as it is written, in English.
#include "app/terminalpage.h"
#include "app/tform1.h"
#include "app/toolspage.h"
#include "app/translations.h"
#include "common/appsettings.h"
#include "config/sequencerun.h"
#include "testenvironment.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace zel;

namespace {

// The caption of the control `name` on the tab `tab` of a window built now.
QString caption(int tab, const QString &name)
{
    TForm1 window;
    window.showTab(tab);
    if (name.startsWith(u'#'))
        return window.findChild<QTabWidget *>(QStringLiteral("PC"))->tabText(name.mid(1).toInt());
    if (auto *button = window.findChild<QAbstractButton *>(name))
        return button->text();
    if (auto *label = window.findChild<QLabel *>(name))
        return label->text();
    return QStringLiteral("(no control %1)").arg(name);
}

SequenceResult readOf(int commands, qint64 ms)
{
    SequenceResult result;
    result.commands = commands;
    result.sent = commands;
    result.elapsedMs = ms;
    return result;
}

} // namespace

class TstTranslations : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

private slots:
    void init() { m_env.clearSettings(); }

    // A caption set by the form, one set by code, a tab, a label and a tool button of the
    // terminal bar, in both languages.
    void captions_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("polish");
        QTest::newRow("READ on the Terminal tab") << int(TForm1::TabTerminal) << "Button26"
                                                  << "&READ config"
                                                  << "&ODCZYT konfiguracji";
        QTest::newRow("the Tools tab") << int(TForm1::TabUdp) << "#5"
                                       << "Tools / settings"
                                       << "Narzędzia / ustawienia";
        QTest::newRow("a label of the header") << int(TForm1::TabUdp) << "lbLocalIp"
                                               << "Local IP:"
                                               << "Lokalny IP:";
        QTest::newRow("the terminal bar's time switch") << int(TForm1::TabTerminal) << "tbTime"
                                                        << "Time"
                                                        << "Czas";
        // A tool button shows its action's text without the ellipsis.
        QTest::newRow("the terminal bar's save button") << int(TForm1::TabTerminal) << "tbSavelog"
                                                        << "Save log"
                                                        << "Zapisz log";
        QTest::newRow("a quick command from the core's table")
            << int(TForm1::TabTerminal) << "Button2"
            << "SCAN WiFi"
            << "SKANUJ WiFi";
    }
    void captions()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(QString, english);
        QFETCH(QString, polish);
        QCOMPARE(caption(tab, name), english);
        {
            const Translations translations(UiLanguage::Polish);
            QVERIFY(translations.programTexts());
            QCOMPARE(caption(tab, name), polish);
        }
        // Gone with its owner: a window built afterwards is English again.
        QCOMPARE(caption(tab, name), english);
    }

    // English is the language the texts are written in: nothing to load.
    void englishLoadsNothing()
    {
        const Translations translations(UiLanguage::English);
        QVERIFY(!translations.programTexts());
        QVERIFY(Translations::resourcePath(UiLanguage::English).isEmpty());
        QCOMPARE(caption(TForm1::TabTerminal, QStringLiteral("Button26")),
            QStringLiteral("&READ config"));
    }

    // What the core hands the window: a run's summary, and the plural forms of a count, which
    // Polish has three of.
    void coreTextsAndPlurals()
    {
        QCOMPARE(readOf(29, 1400).summary(), QStringLiteral("Read 29 of 29 commands in 1.4 s"));
        const Translations translations(UiLanguage::Polish);
        QCOMPARE(readOf(29, 1400).summary(), QStringLiteral("Odczytano 29 z 29 komend w 1.4 s"));
        const auto errors = [](int n) {
            return QCoreApplication::translate("zel::TfrmProgressBar", "%n error(-s)", nullptr, n);
        };
        QCOMPARE(errors(1), QStringLiteral("1 błąd"));
        QCOMPARE(errors(3), QStringLiteral("3 błędy"));
        QCOMPARE(errors(5), QStringLiteral("5 błędów"));
        QCOMPARE(errors(22), QStringLiteral("22 błędy"));
    }

    // Qt's own buttons come from Qt's translation, which the Polish window loads beside its
    // own.
    void qtButtonsFollow()
    {
        QDialogButtonBox english(QDialogButtonBox::Cancel);
        // Without a mnemonic here: the platform theme gives the text.
        QCOMPARE(english.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
            QStringLiteral("Cancel"));
        const Translations translations(UiLanguage::Polish);
        QDialogButtonBox polish(QDialogButtonBox::Cancel);
        QCOMPARE(
            polish.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Anuluj"));
    }

    // The language box of " Options " shows the stored choice and stores the one picked.
    void languageBoxKeepsTheChoice()
    {
        AppSettings::Language.write(QStringLiteral("pl"));
        TForm1 window;
        window.showTab(TForm1::TabTools);
        auto *box = window.toolsPage()->findChild<QComboBox *>(QStringLiteral("cbLanguage"));
        QVERIFY(box);
        QCOMPARE(box->currentData().toString(), QStringLiteral("pl"));
        QCOMPARE(box->currentText(), QStringLiteral("Polski"));
        const int english = box->findData(QStringLiteral("en"));
        QVERIFY(english >= 0);
        QCOMPARE(box->itemText(english), QStringLiteral("English"));
        box->setCurrentIndex(english);
        emit box->activated(english);
        QCOMPARE(AppSettings::Language.read(), QStringLiteral("en"));
    }
};

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
