#include "writecheck.h"

#include "common/fetch.h"
#include "fieldrules.h"
#include "moduleconfig.h"

#include <QCoreApplication>

namespace zel::WriteCheck {

namespace {

using F = Field;

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(zel::WriteCheck)
};

constexpr const char *ControlCharacterReason = QT_TRANSLATE_NOOP("zel::WriteCheck",
    "holds a line break or another control character, which would cut the command short");
constexpr const char *DnsReason = QT_TRANSLATE_NOOP(
    "zel::WriteCheck", "empty; the module needs a DNS server address, with DHCP as well");

void netProtocolFields(QVector<Field> &fields)
{
    fields << F::cbxSTAprotocol << F::cbxSTAnetmode << F::edSTANETport << F::edSTANETipaddress;
}

std::optional<QString> problemOf(const ModuleConfig &record, WriteGroup group, Field field)
{
    const QString value = record.text(field);
    const FieldKind kind = ModuleConfig::info(field).kind;
    if (kind == FieldKind::Text && WriteBuilders::holdsControlCharacter(value))
        return Texts::tr(ControlCharacterReason);
    // The STA group writes "AP" when no work mode is chosen.
    if (field == F::cbxWorkMode && group == WriteGroup::Sta && record.choiceIndex(field) < 0)
        return std::nullopt;
    if (field == F::edDNSserver && trimSpaces(value).isEmpty())
        return Texts::tr(DnsReason);
    return FieldRules::problem(field, record);
}

// The DHCP range of the access point must not end before it begins.
std::optional<FieldProblem> rangeProblem(const ModuleConfig &record)
{
    bool fromOk = false;
    bool toOk = false;
    const int from = trimSpaces(record.text(F::edAPDHCPfrom)).toInt(&fromOk);
    const int to = trimSpaces(record.text(F::edAPDHCPto)).toInt(&toOk);
    if (!fromOk || !toOk || from <= to)
        return std::nullopt;
    return FieldProblem { F::edAPDHCPto,
        Texts::tr("the range ends before it begins (%1 to %2)").arg(from).arg(to), WriteGroup::Ap };
}

} // namespace

QVector<Field> sentFields(const ModuleConfig &record, WriteGroup group)
{
    QVector<Field> fields;
    switch (group) {
    case WriteGroup::Sta:
        fields << F::cbxWorkMode << F::edSSID;
        if (record.isEnabled(F::edWSMAC))
            fields << F::edWSMAC;
        fields << F::cbxAuth << F::cbxEncrypt << F::edSTApass << F::rbSTADHCP;
        if (record.radio(F::rbSTADHCP) != ModuleConfig::Radio::First)
            fields << F::edIPadr << F::edIPmask << F::edGateway;
        fields << F::edDNSserver;
        netProtocolFields(fields);
        break;
    case WriteGroup::Ap:
        fields << F::cbxWorkMode << F::cbxWiFimode << F::edAPssid << F::cbxChannel << F::cbxAPauth
               << F::cbxAPencrypt << F::edAPpass << F::cbxAPDHCP << F::edAPDHCPfrom << F::edAPDHCPto
               << F::edAPipaddress << F::edAPsubnetmask;
        netProtocolFields(fields);
        break;
    case WriteGroup::Common:
        fields << F::cbxUartBaud << F::cbxUartDataBits << F::cbxUartStopBits << F::cbxUartParity
               << F::cbxUartFlowControl << F::cbxUartAutoFrame << F::edUartTriggerTime
               << F::edTriggerLength << F::cbxUartTimeBetwBytes << F::cbxWebLang << F::edWebUser
               << F::edWebPass << F::edModuleID << F::edWiFiPassword << F::cbxTXPWR << F::cbxNTPEN
               << F::edNtpSer;
        break;
    }
    return fields;
}

QList<FieldProblem> check(const ModuleConfig &record, WriteGroup group)
{
    QList<FieldProblem> problems;
    for (Field field : sentFields(record, group)) {
        if (const std::optional<QString> reason = problemOf(record, group, field))
            problems << FieldProblem { field, *reason, group };
    }
    if (group == WriteGroup::Ap) {
        const std::optional<FieldProblem> range = rangeProblem(record);
        if (range && !problems.contains(*range))
            problems << *range;
    }
    return problems;
}

QList<FieldProblem> check(const ModuleConfig &record, const QList<WriteGroup> &groups)
{
    QList<FieldProblem> problems;
    for (WriteGroup group : groups) {
        for (const FieldProblem &problem : check(record, group)) {
            const bool known = std::any_of(problems.cbegin(), problems.cend(),
                [&](const FieldProblem &p) { return p.field == problem.field; });
            if (!known)
                problems << problem;
        }
    }
    return problems;
}

QString shownCaption()
{
    return Texts::tr(Caption);
}

QString message(const QList<FieldProblem> &problems)
{
    QStringList lines;
    lines << (problems.size() == 1
            ? Texts::tr("Nothing was sent: the module would refuse this value.")
            : Texts::tr("Nothing was sent: the module would refuse these %n values.", nullptr,
                int(problems.size())));
    lines << QString();
    for (const FieldProblem &problem : problems)
        lines << FieldRules::name(problem.field) + QStringLiteral(": ") + problem.reason;
    return lines.join(u'\n');
}

void mark(ModuleConfig &record, const QList<FieldProblem> &problems)
{
    for (auto it = problems.crbegin(); it != problems.crend(); ++it) {
        // Set afresh, so that a field still marked from the last attempt takes the focus again.
        record.setWarning(it->field, false);
        record.setWarning(it->field, true);
    }
}

} // namespace zel::WriteCheck
