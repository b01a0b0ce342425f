#pragma once

#include "configfield.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zel {

// One field as a line or an answer gives it.
struct FieldReading
{
    Field field = Field::Count;
    QString text;
    bool operator==(const FieldReading &) const = default;
};

// What a set line means for the fields, and what an answer says of them, both read the way the
// reply parser reads a query's answer (the command catalogue's splitting and fill rules on a
// record of its own). So "AT+TXPWR=12" and the answer "+ok=12" both read as cbxTXPWR "10", and
// "AT+WANN=dhcp,0.0.0.0,..." reads as the IP mode alone. A write's change list compares the
// readings of its lines with the record as last read; its verification compares them with the
// readings of the module's answers.
//
//   LineReading::ofSetLine("AT+WSSSID=Lab")            // { edSSID: "Lab" }
//   LineReading::ofAnswer("AT+WSSSID", "+ok=Other")    // { edSSID: "Other" }
namespace LineReading {

// The query that reads back what `setLine` set (AT+WRMID is read back by AT+MID); empty for a
// line no query reads back.
QString readBackQuery(const QString &setLine);
// The read-back queries of the lines, in the order of the lines, each once.
QStringList readBackQueries(const QStringList &setLines);

// The fields `setLine` carries, as the module would report them once it took the line.
QList<FieldReading> ofSetLine(const QString &setLine);
// The fields the answer to `query` reports.
QList<FieldReading> ofAnswer(const QString &query, const QString &answer);
// The fields a line or a query fills, whatever their values (the static address with DHCP too).
QList<Field> fieldsOf(const QString &line);

} // namespace LineReading

} // namespace zel
