#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zel {

// Comma-separated text as spreadsheets write and read it: a cell in double quotes may hold
// commas and doubled quotes; a cell without quotes is taken without its surrounding spaces.
// A cell that a spreadsheet would run as a formula (it begins with = + - @, a tab or a CR) is
// written behind a single quote, which reading takes off again, so that a value that came from a
// module (its ID) can never run in the spreadsheet that opens a report.
namespace CsvText {

struct Line
{
    // The line's number in the text, from 1.
    int number = 0;
    QStringList cells;
};

// The lines that hold something (blank lines and lines that begin with '#' are left out). A
// quote left open, or text after a closing quote, is an error naming the line; nothing is
// returned then.
QList<Line> parse(const QString &text, QString *error);

// One line of cells, quoted where needed, without its line end.
QString row(const QStringList &cells);

} // namespace CsvText

} // namespace zel
