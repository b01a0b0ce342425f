#include "scanresults.h"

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

QStringList parseClientList(const QString &value)
{
    QStringList clients;
    QString rest = value;
    while (true) {
        const QString client = Fetch(rest, u",");
        if (client.isEmpty())
            break;
        clients << client;
    }
    return clients;
}

QString parseSignalLevel(const QString &value)
{
    QString rest = value;
    Fetch(rest, u",");
    return Fetch(rest, u"%");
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
