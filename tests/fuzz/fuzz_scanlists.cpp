// The scan and client lists: every scan line that is not empty and holds no "+ok=" gives one row,
// and only its SSID may hold a comma; the serial link collecting a reply of those lines keeps at
// most ScanResults::MaxScanLines of them and shows the rows the parser gives for what it kept;
// a client list has no empty name and no more names than fields.
#include "common/wirecodec.h"
#include "config/configreplyrows.h"
#include "config/moduleconfig.h"
#include "config/scanresults.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "linkrig.h"

using namespace zel;

namespace {

void checkRows(const QStringList &lines)
{
    const QVector<ScanRow> rows = parseScanLines(lines);
    qsizetype expected = 0;
    for (const QString &line : lines)
        expected += !line.isEmpty() && !line.contains(QLatin1String("+ok=")) ? 1 : 0;
    fuzz::require(rows.size() == expected, "scan: one row per network line");
    for (const ScanRow &row : rows) {
        fuzz::require(!row.channel.contains(u',') && !row.bssid.contains(u',')
                && !row.security.contains(u','),
            "scan: only the SSID holds commas", row.channel + u'|' + row.bssid);
        fuzz::require(row.signal.endsWith(QLatin1String(" %")), "scan: the signal's unit");
    }
}

// The network lines as the serial link collects them during AT+WSCAN, then its end marker.
void checkSerialScan(const QStringList &lines)
{
    LinkRig rig;
    ModuleConfig config(rig.settings);
    ScanResults scan;
    installConfigRows(rig.link.replyParser(), config, scan);
    if (!rig.enterAtMode())
        fuzz::fail("scan: the scripted module enters AT mode", QString());
    rig.link.RS232SendString(QStringLiteral("AT+WSCAN"), QStringLiteral("+OK+"), true);
    QStringList collected;
    for (const QString &line : lines) {
        // The link drops the CRs of a line, as packet mode delivers them.
        QString seen = line;
        seen.remove(u'\r');
        // Network lines only: an answer line ("+ERR=...", the end marker) ends the command.
        if (seen.startsWith(u'+') || !seen.contains(u','))
            continue;
        rig.port.receive(line);
        if (collected.size() < ScanResults::MaxScanLines)
            collected << seen;
        fuzz::require(scan.scanList().size() <= ScanResults::MaxScanLines,
            "scan: the serial list stays bounded");
    }
    rig.port.receive(QStringLiteral("+OK+"));
    if (!collected.isEmpty()) {
        collected.removeFirst();
        fuzz::require(scan.rows() == parseScanLines(collected), "scan: the rows of what was kept");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    QStringList lines;
    for (const QByteArray &line : input.lines())
        lines << decodeWire(line);
    checkRows(lines);
    checkSerialScan(lines);
    for (const QString &line : std::as_const(lines)) {
        const QStringList clients = parseClientList(line);
        fuzz::require(!clients.contains(QString()), "clients: no empty name");
        fuzz::require(clients.size() <= line.count(u',') + 1, "clients: no more names than fields");
    }
    return 0;
}
