#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>
#include <optional>

namespace zel {

namespace {

struct Location
{
    QString file; // INI file, or the native registry key on Windows
    QString group;
};

std::optional<Location> locate(const QString &keyPath)
{
    // Empty parts are skipped, so leading or doubled backslashes do not matter; a path of nothing
    // else has no location.
    QStringList parts = keyPath.split(u'\\', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
#ifdef Q_OS_WIN
    return Location { QStringLiteral("HKEY_CURRENT_USER\\") + parts.join(u'\\'), {} };
#else
    // "\Software\zelwifi-config\Form1" becomes zelwifi-config.conf with group "Form1". "Software"
    // is dropped only when another part follows, so takeFirst() below always has one to take.
    if (parts.size() >= 2 && parts.front().compare(u"Software", Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    const QString app = parts.takeFirst();
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return Location { QDir(dir).filePath(app + QStringLiteral(".conf")), parts.join(u'/') };
#endif
}

std::unique_ptr<QSettings> open(const Location &where)
{
#ifdef Q_OS_WIN
    auto settings = std::make_unique<QSettings>(where.file, QSettings::NativeFormat);
#else
    auto settings = std::make_unique<QSettings>(where.file, QSettings::IniFormat);
#endif
    if (!where.group.isEmpty())
        settings->beginGroup(where.group);
    return settings;
}

std::optional<QString> readText(const QString &name, const QString &keyPath)
{
    if (name.isEmpty())
        return std::nullopt;
    const auto where = locate(keyPath);
    if (!where)
        return std::nullopt;
    const auto settings = open(*where);
    if (settings->status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = settings->value(name);
    // The INI reader takes an unquoted "a,b" that a person typed into the file for a list;
    // the value is the text as typed. (What this store writes itself is quoted.)
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool writeText(const QString &name, const QString &value, const QString &keyPath)
{
    if (name.isEmpty())
        return false;
    const auto where = locate(keyPath);
    if (!where)
        return false;
#ifndef Q_OS_WIN
    createPrivateFile(where->file);
#endif
    const auto settings = open(*where);
    settings->setValue(name, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

// Absent text and text that is no int both give nullopt: " 42 " reads as 42, while "12abc", an
// empty text or a number out of range does not count.
std::optional<int> toInteger(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString RegReadString(const QString &name, const QString &defaultValue, const QString &keyPath)
{
    return readText(name, keyPath).value_or(defaultValue);
}

bool RegReadBool(const QString &name, bool defaultValue, const QString &keyPath)
{
    const std::optional<QString> text = readText(name, keyPath);
    if (const auto value = toInteger(text))
        return *value != 0;
    // The store holds 0 and 1, but a person editing the settings file writes true or false.
    const QString word = text.value_or(QString()).trimmed();
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return defaultValue;
}

int RegReadInteger(const QString &name, int defaultValue, const QString &keyPath)
{
    return toInteger(readText(name, keyPath)).value_or(defaultValue);
}

bool RegWriteString(const QString &name, const QString &value, const QString &keyPath)
{
    return writeText(name, value, keyPath);
}

bool RegWriteSecret(const QString &name, const QString &value, const QString &keyPath)
{
    if (!writeText(name, value, keyPath))
        return false;
#ifndef Q_OS_WIN
    // A store made before it held anything secret may be readable by others.
    if (const auto where = locate(keyPath))
        return QFile::setPermissions(where->file, OwnerOnly);
#endif
    return true;
}

bool RegWriteBool(const QString &name, bool value, const QString &keyPath)
{
    // Written as digits because RegReadBool() parses a number.
    return writeText(name, value ? QStringLiteral("1") : QStringLiteral("0"), keyPath);
}

bool RegWriteInteger(const QString &name, int value, const QString &keyPath)
{
    return writeText(name, QString::number(value), keyPath);
}

void createPrivateFile(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The settings writer replaces the file through a temporary one that takes over the old
    // file's permissions: the owner-only mode given here lasts.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
        file.close();
}

QString settingsLocation(const QString &keyPath)
{
    const auto where = locate(keyPath);
    // The group is left out, so outside Windows all key paths of one application give the same
    // file.
    return where ? where->file : QString();
}

} // namespace zel
