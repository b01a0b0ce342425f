/*
 * Turns what a window's controls show into strings and compares them with "name=text"
 * expectations, giving one readable line per difference for a test's failure message. The first
 * function picks the text by widget type, and the second calls it for each expectation it does not
 * skip. Clock fields are judged by their form, not by the expected value. An empty list means that
 * no checked expectation failed.
 */
#include "controltext.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTime>

namespace zel::test {

QString shownText(const QWidget &root, const QString &name)
{
    if (name == u"rbSTADHCP") {
        // Two radio buttons are read as one setting. With neither checked the result is empty,
        // which equals neither "dhcp" nor "static".
        if (root.findChild<QRadioButton *>(QStringLiteral("rbSTAstaticIP"))->isChecked())
            return QStringLiteral("static");
        return root.findChild<QRadioButton *>(name)->isChecked() ? QStringLiteral("dhcp") : QString();
    }
    // A missing control stays null through each cast and ends in the "<no control ...>" text, so
    // it is reported as a mismatch instead of crashing.
    QWidget *control = root.findChild<QWidget *>(name);
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *box = qobject_cast<QComboBox *>(control))
        return box->currentText();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *bar = qobject_cast<QProgressBar *>(control))
        return QString::number(bar->value());
    return QStringLiteral("<no control %1>").arg(name);
}

QStringList configMismatches(const QWidget &root, const QStringList &expectations)
{
    QStringList mismatches;
    for (const QString &expectation : expectations) {
        const qsizetype eq = expectation.indexOf(u'=');
        const QString name = expectation.left(eq);
        if (name.contains(u':'))
            continue;
        const QString shown = shownText(root, name);
        if (name == u"edNTPDate") {
            if (!QDate::fromString(shown, Qt::ISODate).isValid())
                mismatches << QStringLiteral("edNTPDate: '%1' is no date").arg(shown);
            continue;
        }
        // The module reports its own running clock, so the day follows the date it shows.
        if (name == u"edNTPDay") {
            const QDate date = QDate::fromString(shownText(root, QStringLiteral("edNTPDate")),
                                                 Qt::ISODate);
            // The C locale gives English day names whatever the language of the PC.
            const QString day = QLocale::c().toString(date, QStringLiteral("dddd"));
            if (shown != day)
                mismatches << QStringLiteral("edNTPDay: shows '%1', the date is a '%2'")
                                  .arg(shown, day);
            continue;
        }
        if (name == u"edNTPTime") {
            if (!QTime::fromString(shown, Qt::ISODate).isValid())
                mismatches << QStringLiteral("edNTPTime: '%1' is no time").arg(shown);
            continue;
        }
        // Only the first '=' separates: "edSSID=a=b" expects the text "a=b".
        const QString expected = expectation.mid(eq + 1);
        if (shown != expected)
            mismatches << QStringLiteral("%1: shows '%2', module has '%3'").arg(name, shown, expected);
    }
    return mismatches;
}

} // namespace zel::test
