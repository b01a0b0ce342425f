#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace zel {

// One network of a scan reply, as the scan list view shows it.
struct ScanRow
{
    QString channel;
    QString ssid;
    QString bssid;
    // Authentication and encryption joined by "/" (WPA2PSK/AES).
    QString security;
    // The signal value followed by " %".
    QString signal;

    bool operator==(const ScanRow &other) const = default;
};

// FillScanList's data: the scan lines (header already removed) taken apart into rows. Empty
// lines and lines containing "+ok=" are skipped; missing cells stay empty. An SSID keeps the
// commas it holds: the fields after it are taken from the end of the line.
QVector<ScanRow> parseScanLines(const QStringList &lines);

// The client list answer (AT+WALK value): fields split by ","; the first empty one ends it.
QStringList parseClientList(const QString &value);

// The signal answer (AT+WSLQ value): the first field dropped, the text before "%" of the rest.
QString parseSignalLevel(const QString &value);

// What the module sees around it: the scan list rows and the AP's clients. The views bind to
// it; the reply rows fill it.
class ScanResults : public QObject
{
    Q_OBJECT

public:
    // A module never lists more networks than this; a flood, over either link, must not grow
    // the list or the view without bound.
    static constexpr int MaxScanLines = 1000;

    explicit ScanResults(QObject *parent = nullptr);

    const QVector<ScanRow> &rows() const { return m_rows; }
    const QStringList &clients() const { return m_clients; }

    // FillScanList: the rows rebuilt from the collected lines (header removed), at most
    // MaxScanLines of them.
    void FillScanList(const QStringList &lines);
    // A scan started by btnSCAN or by a read empties the view at once.
    void clearRows();
    void setClients(const QStringList &clients);

    // scanList: the lines of a scan reply collected while AT+WSCAN is pending; the
    // parsers append to it and hand it to FillScanList at the end of the reply.
    QStringList &scanList() { return m_scanList; }
    // One more line for scanList(); past MaxScanLines lines it is dropped.
    void addScanLine(const QString &line);

signals:
    void rowsChanged();
    void clientsChanged();

private:
    QVector<ScanRow> m_rows;
    QStringList m_clients;
    QStringList m_scanList;
};

} // namespace zel
