// The window's language: the stored choice forces one, "auto" follows the user's preferred
// languages, and anything the program does not speak ends in English.
#include "common/uilanguage.h"
#include "memorysettings.h"

#include <QTest>

using namespace zel;

Q_DECLARE_METATYPE(zel::UiLanguage)

class TstUiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<UiLanguage>("expected");
        const auto row = [](const char *name, const char *choice, const QStringList &preferred,
                             UiLanguage expected) {
            QTest::newRow(name) << QString::fromLatin1(choice) << preferred << expected;
        };
        const UiLanguage en = UiLanguage::English;
        const UiLanguage pl = UiLanguage::Polish;
        row("auto, Polish locale", "auto", { "pl-PL", "pl" }, pl);
        row("auto, POSIX form", "auto", { "pl_PL.UTF-8" }, pl);
        row("auto, bare code", "auto", { "pl" }, pl);
        row("auto, English locale", "auto", { "en-GB", "en" }, en);
        row("auto, C locale", "auto", { "C" }, en);
        row("auto, nothing preferred", "auto", {}, en);
        row("auto, unspoken language", "auto", { "de-DE", "de" }, en);
        // The first language the program speaks wins, as a LANGUAGE list reads.
        row("auto, German then Polish", "auto", { "de-DE", "pl-PL" }, pl);
        row("auto, English then Polish", "auto", { "en-US", "pl-PL" }, en);
        // "pt" and "plt" only look like Polish.
        row("auto, near misses", "auto", { "plt", "pt-PL" }, en);
        row("forced English on a Polish desktop", "en", { "pl-PL" }, en);
        row("forced Polish on an English desktop", "pl", { "en-US" }, pl);
        row("forced, any case and blanks", " PL ", { "en-US" }, pl);
        row("unknown choice reads as auto", "fr", { "pl-PL" }, pl);
        row("empty choice reads as auto", "", { "en-US" }, en);
    }
    void choice()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, preferred);
        QFETCH(UiLanguage, expected);
        QCOMPARE(chooseUiLanguage(choice, preferred), expected);
    }

    // What the language box shows for what is stored: the three values it writes, anything else
    // as "auto".
    void storedChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("auto") << "auto"
                              << "auto";
        QTest::newRow("en") << "en"
                            << "en";
        QTest::newRow("pl, upper case") << "PL"
                                        << "pl";
        QTest::newRow("unknown") << "de"
                                 << "auto";
        QTest::newRow("empty") << ""
                               << "auto";
    }
    void storedChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        test::MemorySettings settings;
        settings.write(AppSettings::Language, stored);
        QCOMPARE(languageChoice(settings), shown);
    }

    void defaultIsAuto()
    {
        const test::MemorySettings settings;
        QCOMPARE(languageChoice(settings), QLatin1String(AutoLanguageValue));
        // The stored choice decides over the locale, whatever the locale of this run.
        test::MemorySettings forced;
        forced.write(AppSettings::Language, QStringLiteral("pl"));
        QCOMPARE(startLanguage(forced), UiLanguage::Polish);
        forced.write(AppSettings::Language, QStringLiteral("en"));
        QCOMPARE(startLanguage(forced), UiLanguage::English);
    }
};

QTEST_GUILESS_MAIN(TstUiLanguage)
#include "tst_uilanguage.moc"
