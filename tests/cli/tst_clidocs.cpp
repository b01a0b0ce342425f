// The man page and the bash completion name every subcommand and every option the parser takes,
// so that neither falls behind the program.
#include "clihelp.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace zel::cli;

namespace {

QString fileText(const char *path)
{
    QFile file(QLatin1String(ZEL_SOURCE_DIR) + u'/' + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QList<Subcommand> AllSubcommands { Subcommand::Ports, Subcommand::Discover, Subcommand::Read,
    Subcommand::Diff, Subcommand::Write, Subcommand::At };

// The line of the completion that lists a subcommand's options, with $link spelt out.
QString completionOptions(const QString &completion, const QString &subcommand)
{
    const QRegularExpression link(QStringLiteral("local link=\"([^\"]*)\""));
    const QString linkOptions = link.match(completion).captured(1);
    const QRegularExpression line(QStringLiteral("\\[%1\\]=\"([^\"]*)\"").arg(subcommand));
    QString options = line.match(completion).captured(1);
    return options.replace(QLatin1String("$link"), linkOptions);
}

} // namespace

class TstCliDocs : public QObject
{
    Q_OBJECT

private slots:
    void manPageNamesEverything()
    {
        const QString man = fileText("docs/man/zelwifi-cli.1");
        QVERIFY(!man.isEmpty());
        for (Subcommand s : AllSubcommands) {
            QVERIFY2(man.contains(QStringLiteral(".B zelwifi-cli ") + subcommandName(s)),
                qPrintable(subcommandName(s)));
            for (const OptionHelp &option : optionsOf(s)) {
                // roff spells "-" as "\-".
                QString name = QStringLiteral("--") + option.names.last();
                name.replace(QStringLiteral("-"), QStringLiteral("\\-"));
                QVERIFY2(man.contains(name), qPrintable(subcommandName(s) + u' ' + name));
            }
        }
        for (const char *status : { ".B 0", ".B 1", ".B 2", ".B 3" })
            QVERIFY(man.contains(QLatin1String(status)));
    }

    void completionOffersEverything()
    {
        const QString completion = fileText("packaging/completions/zelwifi-cli");
        QVERIFY(!completion.isEmpty());
        for (Subcommand s : AllSubcommands) {
            const QStringList offered
                = completionOptions(completion, subcommandName(s)).split(u' ', Qt::SkipEmptyParts);
            QVERIFY2(!offered.isEmpty(), qPrintable(subcommandName(s)));
            QStringList taken;
            for (const OptionHelp &option : optionsOf(s))
                taken << QStringLiteral("--") + option.names.last();
            // Exactly the parser's options: none missing, none the parser would refuse.
            QStringList a = offered, b = taken;
            a.sort();
            b.sort();
            QCOMPARE(a, b);
        }
    }
};

QTEST_APPLESS_MAIN(TstCliDocs)
#include "tst_clidocs.moc"
