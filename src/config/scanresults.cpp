#include "scanresults.h"

#include "atcatalogue.h"
#include "common/fetch.h"

namespace zel {

namespace {

// Removes and returns the text after the last ","; `text` keeps what precedes it. Both parts are
// stripped of blanks as Fetch strips them.
QString fetchLast(QString &text)
{
    const qsizetype comma = text.lastIndexOf(u',');
    const QString last = trimSpaces(QStringView(text).mid(comma + 1));
    text = trimSpaces(QStringView(text).left(comma));
    return last;
}

// channel, SSID, BSSID, security, signal. The SSID is the only field whose text the module does
// not restrict, so it may hold ","; the BSSID, security and signal are therefore taken from the
// end of the line and the SSID is what lies between them and the channel. A line with fewer
// than five fields fills its cells from the left and leaves the missing ones empty.
ScanRow scanRow(const QString &line)
{
    QString rest = line;
    ScanRow row;
    row.channel = Fetch(rest, u",");
    if (rest.count(u',') >= 3) {
        row.signal = fetchLast(rest);
        row.security = fetchLast(rest);
        row.bssid = fetchLast(rest);
        row.ssid = rest;
    } else {
        row.ssid = Fetch(rest, u",");
        row.bssid = Fetch(rest, u",");
        row.security = Fetch(rest, u",");
        row.signal = rest;
    }
    row.signal += QLatin1String(" %");
    return row;
}

} // namespace

QVector<ScanRow> parseScanLines(const QStringList &lines)
{
    QVector<ScanRow> rows;
    for (const QString &line : lines) {
        if (!line.isEmpty() && !line.contains(QLatin1String("+ok=")))
            rows << scanRow(line);
    }
    return rows;
}

// The client and signal answers are split as the catalogue says, in one place.
QStringList parseClientList(const QString &value)
{
    return AtCatalogue::splitValue(*AtCatalogue::find(QStringLiteral("AT+WALK")), value);
}

QString parseSignalLevel(const QString &value)
{
    return AtCatalogue::splitValue(*AtCatalogue::find(QStringLiteral("AT+WSLQ")), value).value(0);
}

ScanResults::ScanResults(QObject *parent)
    : QObject(parent)
{ }

void ScanResults::FillScanList(const QStringList &lines)
{
    m_rows = parseScanLines(lines.size() > MaxScanLines ? lines.first(MaxScanLines) : lines);
    emit rowsChanged();
}

void ScanResults::addScanLine(const QString &line)
{
    if (m_scanList.size() < MaxScanLines)
        m_scanList.append(line);
}

void ScanResults::clearRows()
{
    m_rows.clear();
    emit rowsChanged();
}

void ScanResults::setClients(const QStringList &clients)
{
    m_clients = clients;
    emit clientsChanged();
}

} // namespace zel
