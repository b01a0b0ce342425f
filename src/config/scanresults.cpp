#include "scanresults.h"

#include "atcatalogue.h"
#include "common/fetch.h"

namespace zel {

QVector<ScanRow> parseScanLines(const QStringList &lines)
{
    QVector<ScanRow> rows;
    for (const QString &line : lines) {
        if (line.isEmpty() || line.contains(QLatin1String("+ok=")))
            continue;
        QString rest = line;
        ScanRow row;
        row.channel = Fetch(rest, u",");
        row.ssid = Fetch(rest, u",");
        row.bssid = Fetch(rest, u",");
        row.security = Fetch(rest, u",");
        row.signal = rest + QLatin1String(" %");
        rows << row;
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
    m_rows = parseScanLines(lines);
    emit rowsChanged();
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
