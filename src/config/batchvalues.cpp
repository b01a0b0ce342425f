#include "batchvalues.h"

#include "common/csvtext.h"
#include "lastread.h"
#include "profilelines.h"
#include "profiletext.h"

#include <QCoreApplication>
#include <QFile>

namespace zel {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(zel::BatchTemplate)
};

QString keyName(const ProfileKey &key)
{
    return QLatin1String(key.section) + u' ' + QLatin1String(key.key);
}

bool sameKey(const ProfileKey &a, const ProfileKey &b)
{
    return qstrcmp(a.section, b.section) == 0 && qstrcmp(a.key, b.key) == 0;
}

std::optional<QString> readText(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return ProfileText::decode(file.readAll());
}

std::optional<ProfileKey> columnKey(const QString &header)
{
    const QString name = header.trimmed();
    qsizetype cut = name.indexOf(u'.');
    if (cut < 0)
        cut = name.indexOf(u' ');
    if (cut <= 0)
        return std::nullopt;
    return ProfileFormat::keyNamed(name.left(cut).trimmed(), name.mid(cut + 1).trimmed());
}

} // namespace

bool BatchTemplate::isIdentity(const ProfileKey &key)
{
    return key.field == Field::edModuleID || key.field == Field::edIPadr;
}

WriteGroup BatchTemplate::groupOf(const ProfileKey &key)
{
    if (qstrcmp(key.section, "AP") == 0)
        return WriteGroup::Ap;
    if (qstrcmp(key.section, "COMMON") == 0)
        return WriteGroup::Common;
    return WriteGroup::Sta;
}

std::optional<BatchTemplate> BatchTemplate::load(const QString &path, QString *error)
{
    const std::optional<QString> text = readText(path, error);
    if (!text)
        return std::nullopt;
    std::optional<BatchTemplate> loaded = fromText(*text, error);
    if (!loaded)
        error->prepend(path + QLatin1String(": "));
    return loaded;
}

std::optional<BatchTemplate> BatchTemplate::fromText(const QString &text, QString *error)
{
    const ProfileLines::Check checked = ProfileLines::check(text);
    if (!checked.ok()) {
        *error = checked.problem();
        return std::nullopt;
    }
    BatchTemplate batch;
    for (const auto &[key, value] : ProfileFormat::valuesIn(checked.text)) {
        if (isIdentity(key))
            batch.stripped << keyName(key);
        else
            batch.values.append({ key, value });
    }
    if (batch.values.isEmpty()) {
        *error = Texts::tr("the profile sets nothing a batch could write");
        return std::nullopt;
    }
    return batch;
}

ProfileValues BatchTemplate::forModule(
    const ProfileValues &own, const QList<WriteGroup> &groups) const
{
    ProfileValues out;
    const auto put = [&out, &groups](const ProfileKey &key, const QString &value) {
        if (!groups.contains(groupOf(key)))
            return;
        for (auto &entry : out) {
            if (sameKey(entry.first, key)) {
                entry.second = value;
                return;
            }
        }
        out.append({ key, value });
    };
    for (const auto &[key, value] : values)
        put(key, value);
    for (const auto &[key, value] : own)
        put(key, value);
    return out;
}

QStringList ModuleValuesTable::columnsOutside(const QList<WriteGroup> &groups) const
{
    QStringList outside;
    for (const ProfileKey &key : columns) {
        if (!groups.contains(BatchTemplate::groupOf(key)))
            outside << keyName(key);
    }
    return outside;
}

std::optional<ModuleValuesTable> ModuleValuesTable::parse(const QString &text, QString *error)
{
    const QList<CsvText::Line> lines = CsvText::parse(text, error);
    if (lines.isEmpty()) {
        if (error->isEmpty())
            *error = Texts::tr("the CSV has no header line");
        return std::nullopt;
    }
    ModuleValuesTable table;
    int macColumn = -1;
    QList<int> keyColumns;
    const QStringList &header = lines.first().cells;
    for (int column = 0; column < header.size(); ++column) {
        if (header.at(column).compare(QLatin1String("MAC"), Qt::CaseInsensitive) == 0
            && macColumn < 0) {
            macColumn = column;
            continue;
        }
        const std::optional<ProfileKey> key = columnKey(header.at(column));
        const bool twice = key
            && std::any_of(table.columns.cbegin(), table.columns.cend(),
                [&key](const ProfileKey &other) { return sameKey(other, *key); });
        if (!key || twice) {
            *error = (twice ? Texts::tr("column %1 \"%2\": named twice")
                            : Texts::tr("column %1 \"%2\": not a profile key (as \"STA SSID\" or "
                                        "\"COMMON.moduleid\")"))
                         .arg(column + 1)
                         .arg(header.at(column));
            return std::nullopt;
        }
        table.columns << *key;
        keyColumns << column;
    }
    if (macColumn < 0) {
        *error = Texts::tr("the header has no \"MAC\" column");
        return std::nullopt;
    }
    for (const CsvText::Line &line : lines.mid(1)) {
        if (line.cells.size() > header.size()) {
            *error = Texts::tr("line %1: more cells than the header names").arg(line.number);
            return std::nullopt;
        }
        const QString mac = canonicalMac(line.cells.value(macColumn));
        if (mac.isEmpty() || table.values.contains(mac)) {
            *error = (mac.isEmpty() ? Texts::tr("line %1: \"%2\" is not a MAC address")
                                    : Texts::tr("line %1: \"%2\" comes twice"))
                         .arg(line.number)
                         .arg(line.cells.value(macColumn));
            return std::nullopt;
        }
        ProfileValues values;
        for (int index = 0; index < keyColumns.size(); ++index) {
            const QString cell = line.cells.value(keyColumns.at(index));
            if (!cell.isEmpty())
                values.append({ table.columns.at(index), cell });
        }
        table.macs << mac;
        table.values.insert(mac, values);
    }
    return table;
}

std::optional<ModuleValuesTable> ModuleValuesTable::load(const QString &path, QString *error)
{
    const std::optional<QString> text = readText(path, error);
    if (!text)
        return std::nullopt;
    std::optional<ModuleValuesTable> table = parse(*text, error);
    if (!table)
        error->prepend(path + QLatin1String(": "));
    return table;
}

} // namespace zel
