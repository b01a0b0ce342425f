/*
 * Turns comma-separated text into numbered lines of cells, and a list of cells into one line of
 * text. Reading cuts the text at line ends and walks each line that holds something character by
 * character; every finished cell then loses its formula guard. Writing uses the same formula test
 * to decide which cells get that guard.
 */
#include "csvtext.h"

#include <QCoreApplication>

namespace zel::CsvText {

namespace {

bool runsAsFormula(const QString &cell)
{
    if (cell.isEmpty())
        return false;
    const QChar first = cell.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t'
        || first == u'\r';
}

QString unguarded(const QString &cell)
{
    // The quote comes off only when a formula character follows it: '=1 becomes =1, while 'tis
    // keeps its quote.
    if (cell.size() > 1 && cell.front() == u'\'' && runsAsFormula(cell.mid(1)))
        return cell.mid(1);
    return cell;
}

// One line's cells; false when a quote is left open or text follows a closing quote.
bool split(const QString &line, QStringList *cells)
{
    QString cell;
    bool quoted = false;
    bool inQuotes = false;
    bool afterQuote = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inQuotes) {
            // Tested before the closing quote, and the second quote is skipped, so "a""b" reads as
            // a"b.
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                inQuotes = false;
                afterQuote = true;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == u',') {
            *cells << unguarded(quoted ? cell : cell.trimmed());
            cell.clear();
            quoted = afterQuote = false;
        } else if (c == u'"' && cell.trimmed().isEmpty() && !quoted) {
            // Drops spaces before the opening quote. A quote after other text, as in x"y, stays an
            // ordinary character.
            cell.clear();
            quoted = inQuotes = true;
        } else if (afterQuote && !c.isSpace()) {
            return false;
        } else if (!afterQuote) {
            cell += c;
        }
    }
    // The last cell has no comma to end it, so it is added after this check: a line "a," gives two
    // cells, the second empty.
    if (inQuotes)
        return false;
    *cells << unguarded(quoted ? cell : cell.trimmed());
    return true;
}

} // namespace

QList<Line> parse(const QString &text, QString *error)
{
    QList<Line> lines;
    const QStringList raw
        = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    for (qsizetype index = 0; index < raw.size(); ++index) {
        const QString &line = raw.at(index);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        // Skipped lines still count towards the number.
        Line parsed { int(index + 1), {} };
        if (!split(line, &parsed.cells)) {
            *error = QCoreApplication::translate(
                "zel::CsvText", "line %1: a quoted value is not closed where it should be")
                         .arg(parsed.number);
            return {};
        }
        lines << parsed;
    }
    return lines;
}

QString row(const QStringList &cells)
{
    QStringList out;
    for (QString cell : cells) {
        // The guard goes on before the quoting test, so =a,b is written as "'=a,b".
        if (runsAsFormula(cell))
            cell.prepend(u'\'');
        const bool quote = cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n')
            || cell != cell.trimmed();
        out << (quote ? u'"' + cell.replace(u'"', QLatin1String("\"\"")) + u'"' : cell);
    }
    return out.join(u',');
}

} // namespace zel::CsvText
