/*
 * Works out how the module can be reached after a write. judgeLinkChange() starts from the present
 * link and, if the write cuts it, describes the changes and puts the new serial settings or
 * password into `next`. A reason in cannotFollow tells the caller not to rely on `next`.
 */
#include "linkchange.h"

#include "config/fieldrules.h"

namespace zel::cli {

namespace {

QString describe(const LinkImpact &impact, const QVector<ProfileDifference> &written)
{
    QStringList what;
    for (Field field : impact.fields) {
        // A field may affect the link without being among the written differences; then there are
        // no old and new values to quote and its name has to do.
        const auto d = std::find_if(written.cbegin(), written.cend(),
            [field](const ProfileDifference &each) { return each.field == field; });
        // A secret is named, never shown.
        if (d == written.cend() || ConfigDifferences::isSecret(field))
            what << FieldRules::name(field);
        else
            what << QStringLiteral("%1 %2 -> %3")
                        .arg(ConfigDifferences::keyName(d->section, d->key), d->module, d->profile);
    }
    return what.join(QLatin1String(", "));
}

// Only the first letter counts: "even" gives 'E', and an empty parity counts as none.
QChar parityLetter(const QString &parity)
{
    return parity.isEmpty() ? u'N' : parity.at(0).toUpper();
}

void followSerial(const SerialLine &line, LinkChange &change)
{
    bool ok = false;
    const int baud = line.baud.toInt(&ok);
    // Leaves before `next` is touched, so it still holds the old baud rate and framing.
    if (!ok) {
        change.cannotFollow = QStringLiteral("the new baud rate is not a number");
        return;
    }
    change.next.baud = baud;
    // Data bits "8", parity "even" and stop bits "1" give "8E1", the form LinkOptions::framing
    // uses.
    change.next.framing = line.dataBits + parityLetter(line.parity) + line.stopBits;
    if (line.flowControl == u"FC")
        change.cannotFollow = QStringLiteral("the serial port opens without flow control");
}

} // namespace

LinkChange judgeLinkChange(
    const LinkOptions &link, const LinkImpact &impact, const QVector<ProfileDifference> &written)
{
    LinkChange change;
    change.next = link;
    change.cuts = impact.cutsLink();
    if (!change.cuts)
        return change;
    change.what = describe(impact, written);
    if (impact.follow == LinkImpact::Follow::SerialSettings) {
        followSerial(impact.serial, change);
    } else if (!impact.password.isEmpty()) {
        change.next.password = impact.password;
        change.next.passwordGiven = true;
    }
    // With neither serial settings nor a new password, `next` is still the link passed in.
    return change;
}

} // namespace zel::cli
