/*
 * Builds a report in two forms. The setters store one or two top-level keys each in m_json, which
 * jsonText() prints at the end; the text methods are const and return a piece of plain text for
 * the caller to put together. A key whose setter was not called is missing from the JSON, and a
 * second call replaces what the first stored. Field values pass through shown() for JSON or
 * shownText() for text, which hold back secrets unless m_showSecrets is set.
 */
#include "configreport.h"

#include "config/modulesession.h"
#include "config/scanresults.h"

#include <QJsonDocument>

namespace zel::cli {

namespace {

constexpr QLatin1String HiddenText("(hidden; --show-secrets shows it)");

// Keeps "no answer" apart from an empty answer: nullopt becomes null, an empty string stays "".
QJsonValue orNull(const std::optional<QString> &text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// Turns "70%" or " 70 % " into 70, so that JSON carries a number. Text that is not a whole number
// gives 0, because toInt() returns 0 on failure and its ok flag is not asked for.
int signalOf(const QString &text)
{
    QString digits = text;
    digits.remove(u'%');
    return digits.trimmed().toInt();
}

} // namespace

ConfigReport::ConfigReport(bool showSecrets)
    : m_showSecrets(showSecrets)
{ }

// A hidden secret is null even when its value is empty, so the JSON does not tell whether one is
// set.
QJsonValue ConfigReport::shown(Field field, const QString &value) const
{
    if (ConfigDifferences::isSecret(field) && !m_showSecrets)
        return QJsonValue::Null;
    return value;
}

QString ConfigReport::shownText(Field field, const QString &value) const
{
    if (ConfigDifferences::isSecret(field) && !m_showSecrets)
        return HiddenText;
    return value;
}

void ConfigReport::setLink(const QJsonObject &link, const ModuleIdentity &module)
{
    m_json.insert(QStringLiteral("link"), link);
    m_json.insert(QStringLiteral("module"),
        QJsonObject { { QStringLiteral("mac"), module.mac }, { QStringLiteral("id"), module.id },
            { QStringLiteral("ip"), module.ip } });
}

void ConfigReport::setConfig(const QVector<ProfileValue> &values)
{
    QJsonObject config;
    // Each known section gets an object first, so a section without values still appears as {} and
    // a reader can rely on the key.
    for (const QString &section : ConfigDifferences::sections())
        config.insert(section, QJsonObject());
    for (const ProfileValue &value : values) {
        // value() returns a copy of the section's object, so the copy has to be inserted again
        // after the change or the new key would be lost.
        QJsonObject group = config.value(value.section).toObject();
        group.insert(value.key, shown(value.field, value.value));
        config.insert(value.section, group);
    }
    m_json.insert(QStringLiteral("config"), config);
}

// Fills two keys, "scan" and "clients". Both are arrays even when the scan found nothing.
void ConfigReport::setSurroundings(const ScanResults &scan)
{
    QJsonArray rows;
    for (const ScanRow &row : scan.rows()) {
        rows.append(QJsonObject { { QStringLiteral("channel"), row.channel },
            { QStringLiteral("ssid"), row.ssid }, { QStringLiteral("bssid"), row.bssid },
            { QStringLiteral("security"), row.security },
            { QStringLiteral("signal"), signalOf(row.signal) } });
    }
    m_json.insert(QStringLiteral("scan"), rows);
    m_json.insert(QStringLiteral("clients"), QJsonArray::fromStringList(scan.clients()));
}

void ConfigReport::setFailed(const QVector<FailedCommand> &failed)
{
    QJsonArray rows;
    for (const FailedCommand &f : failed) {
        // One command can set several profile keys. They are joined into one string, such as "a,b"
        // for the keys a and b; a command that belongs to no key gives null.
        const QStringList keys = ConfigDifferences::keysOfCommand(f.command);
        rows.append(QJsonObject { { QStringLiteral("command"), f.command },
            { QStringLiteral("field"),
                keys.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(keys.join(u',')) },
            { QStringLiteral("answer"), orNull(f.answer) } });
    }
    m_json.insert(QStringLiteral("failed"), rows);
}

// For a hidden secret both sides are null, yet the row stays, so the reader still learns that the
// key differs.
void ConfigReport::setDifferences(const QVector<ProfileDifference> &differences)
{
    QJsonArray rows;
    for (const ProfileDifference &d : differences) {
        rows.append(
            QJsonObject { { QStringLiteral("group"), d.section }, { QStringLiteral("key"), d.key },
                { QStringLiteral("module"), shown(d.field, d.module) },
                { QStringLiteral("profile"), shown(d.field, d.profile) } });
    }
    m_json.insert(QStringLiteral("differences"), rows);
}

void ConfigReport::setVerified(bool verified)
{
    m_json.insert(QStringLiteral("verified"), verified);
}

// Each line goes in as its CommandName, not as the whole line, in the order of `lines`.
void ConfigReport::setWritten(const QStringList &lines)
{
    QJsonArray commands;
    for (const QString &line : lines)
        commands.append(CommandName(line));
    m_json.insert(QStringLiteral("written"), commands);
}

void ConfigReport::setFollowed(const QJsonObject &link)
{
    m_json.insert(QStringLiteral("followed"), link);
}

// QJsonObject keeps its keys sorted, so the order of the setter calls does not show in the output.
QByteArray ConfigReport::jsonText() const
{
    return QJsonDocument(m_json).toJson(QJsonDocument::Indented);
}

QString ConfigReport::moduleText(const ModuleIdentity &module) const
{
    return QStringLiteral("module  mac %1  id %2  ip %3\n").arg(module.mac, module.id, module.ip);
}

// A heading is written whenever the section differs from that of the value before, so `values`
// must come grouped by section; otherwise a heading would appear twice.
QString ConfigReport::configText(const QVector<ProfileValue> &values) const
{
    QString text;
    QString section;
    for (const ProfileValue &value : values) {
        if (value.section != section) {
            section = value.section;
            text += QStringLiteral("[%1]\n").arg(section);
        }
        // Both texts go into one arg() call on purpose: with chained calls, a value that itself
        // holds "%2" would be taken for a place marker. The other text methods rely on the same.
        text += QStringLiteral("%1 = %2\n")
                    .arg(value.key.leftJustified(12), shownText(value.field, value.value));
    }
    return text;
}

QString ConfigReport::surroundingsText(const ScanResults &scan) const
{
    QString text = QStringLiteral("[scan]\n");
    for (const ScanRow &row : scan.rows()) {
        // The widths are minimums. leftJustified(20) does not cut, so a longer SSID is printed
        // whole and pushes the rest of its row to the right.
        text += QStringLiteral("%1  %2  %3  %4  %5\n")
                    .arg(row.channel.rightJustified(2), row.ssid.leftJustified(20), row.bssid,
                        row.security.leftJustified(12), row.signal);
    }
    text += QStringLiteral("[clients]\n");
    for (const QString &client : scan.clients())
        text += client + u'\n';
    return text;
}

QString ConfigReport::differencesText(const QVector<ProfileDifference> &differences) const
{
    QString text;
    for (const ProfileDifference &d : differences) {
        text += QStringLiteral("%1: module \"%2\", profile \"%3\"\n")
                    .arg(ConfigDifferences::keyName(d.section, d.key), shownText(d.field, d.module),
                        shownText(d.field, d.profile));
    }
    return text;
}

QString ConfigReport::failedText(const QVector<FailedCommand> &failed) const
{
    QString text;
    for (const FailedCommand &f : failed) {
        text += QStringLiteral("failed %1: %2\n")
                    .arg(f.command,
                        f.answer ? QStringLiteral("answered \"%1\"").arg(*f.answer)
                                 : QStringLiteral("no answer"));
    }
    return text;
}

} // namespace zel::cli
