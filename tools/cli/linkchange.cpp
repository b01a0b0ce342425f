#include "linkchange.h"

namespace zel::cli {

namespace {

using Keys = std::initializer_list<const char *>;

QString valueOf(const QVector<ProfileValue> &values, const QString &section, const char *key)
{
    for (const ProfileValue &value : values) {
        if (value.section == section
            && value.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return value.value;
    }
    return QString();
}

const ProfileDifference *changed(
    const QVector<ProfileDifference> &written, const QString &section, const char *key)
{
    for (const ProfileDifference &d : written) {
        if (d.section == section && d.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return &d;
    }
    return nullptr;
}

QStringList describe(const QVector<ProfileDifference> &written, const QString &section, Keys keys)
{
    QStringList what;
    for (const char *key : keys) {
        if (const ProfileDifference *d = changed(written, section, key)) {
            what << (ConfigDifferences::isSecret(d->field)
                    ? ConfigDifferences::keyName(section, d->key)
                    : QStringLiteral("%1 %2 -> %3")
                          .arg(ConfigDifferences::keyName(section, d->key), d->module, d->profile));
        }
    }
    return what;
}

QChar parityLetter(const QString &parity)
{
    return parity.isEmpty() ? u'N' : parity.at(0).toUpper();
}

LinkChange serialChange(const LinkOptions &link, const QVector<ProfileDifference> &written)
{
    const QString common = QStringLiteral("COMMON");
    LinkChange change;
    const QStringList what = describe(
        written, common, Keys { "baudrate", "databits", "stopbits", "parity", "flowcontrol" });
    change.cuts = !what.isEmpty();
    change.what = what.join(QLatin1String(", "));
    change.next = link;
    if (!change.cuts)
        return change;
    auto wanted = [&](const char *key, const QString &now) {
        const ProfileDifference *d = changed(written, common, key);
        return d ? d->profile : now;
    };
    bool ok = false;
    change.next.baud = wanted("baudrate", QString::number(link.baud)).toInt(&ok);
    const QString framing = wanted("databits", link.framing.left(1))
        + parityLetter(wanted("parity", QString(link.framing.at(1))))
        + wanted("stopbits", link.framing.right(1));
    change.next.framing = framing;
    if (!ok)
        change.cannotFollow = QStringLiteral("the new baud rate is not a number");
    else if (changed(written, common, "flowcontrol"))
        change.cannotFollow = QStringLiteral("the serial port opens without flow control");
    return change;
}

LinkChange udpChange(const LinkOptions &link, const QString &reachedAt,
    const QVector<ProfileValue> &module, const QVector<ProfileDifference> &written)
{
    LinkChange change;
    change.next = link;
    const bool viaAccessPoint = reachedAt == valueOf(module, QStringLiteral("AP"), "ipaddr");
    QStringList what = describe(written, QStringLiteral("STA"), Keys { "wmode" });
    if (viaAccessPoint) {
        what << describe(written, QStringLiteral("AP"),
            Keys { "wifiwmode", "channel", "SSID", "auth", "encrypt", "pass", "ipaddr", "ipmask" });
    } else {
        what << describe(written, QStringLiteral("STA"),
            Keys { "SSID", "AUTH", "ENCRYPT", "PASS", "STATICIP", "IPaddr", "IPmask", "Gateway" });
    }
    if (const ProfileDifference *d = changed(written, QStringLiteral("COMMON"), "wifipass")) {
        what << QStringLiteral("the UDP password");
        change.next.password = d->profile;
        change.next.passwordGiven = true;
    }
    change.cuts = !what.isEmpty();
    change.what = what.join(QLatin1String(", "));
    return change;
}

} // namespace

LinkChange judgeLinkChange(const LinkOptions &link, const QString &reachedAt,
    const QVector<ProfileValue> &module, const QVector<ProfileDifference> &written)
{
    if (link.kind == LinkOptions::Kind::Serial)
        return serialChange(link, written);
    return udpChange(link, reachedAt, module, written);
}

} // namespace zel::cli
