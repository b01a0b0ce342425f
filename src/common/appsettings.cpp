#include "appsettings.h"

#include "settingsstore.h"
#include "sysinfo.h"

#include <QDir>
#include <QFileInfo>

namespace zel::AppSettings {

QString keyPath()
{
    return QStringLiteral("Software\\ZEL-WiFi");
}

QString TextSetting::read() const
{
    return RegReadString(QString::fromLatin1(name), QString::fromUtf8(defaultValue), keyPath());
}

void TextSetting::write(const QString &value) const
{
    RegWriteString(QString::fromLatin1(name), value, keyPath());
}

bool BoolSetting::read() const
{
    return RegReadBool(QString::fromLatin1(name), defaultValue, keyPath());
}

void BoolSetting::write(bool value) const
{
    RegWriteBool(QString::fromLatin1(name), value, keyPath());
}

int IntSetting::read() const
{
    return RegReadInteger(QString::fromLatin1(name), defaultValue, keyPath());
}

void IntSetting::write(int value) const
{
    RegWriteInteger(QString::fromLatin1(name), value, keyPath());
}

QString udpLocalIp()
{
    // FirstLocalIp() is an argument, so the interfaces are listed on each call, even when an
    // address is stored.
    return RegReadString(QString::fromLatin1(UdpIpIdx.name), FirstLocalIp(), keyPath());
}

QString folderOrHome(const TextSetting &setting)
{
    return folderOrHome(setting.read());
}

QString folderOrHome(const QString &stored)
{
    return !stored.isEmpty() && QDir(stored).exists() ? stored : QDir::homePath();
}

QString folderOf(const QString &filePath)
{
    return QDir::toNativeSeparators(QFileInfo(filePath).absolutePath() + u'/');
}

} // namespace zel::AppSettings
