#include "recentprofiles.h"

#include "common/settingsaccess.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace zel {

RecentProfiles::RecentProfiles(SettingsAccess &settings)
    : m_settings(settings)
{ }

// Read afresh each time: another window of the program may have added to it.
QStringList RecentProfiles::files() const
{
    const QJsonDocument stored
        = QJsonDocument::fromJson(m_settings.read(AppSettings::RecentProfiles).toUtf8());
    QStringList files;
    QStringList keys;
    for (const QJsonValue &value : stored.array()) {
        const QString path = value.toString();
        if (path.isEmpty() || keys.contains(key(path)))
            continue;
        files << path;
        keys << key(path);
        if (files.size() == MaxEntries)
            break;
    }
    return files;
}

// One file, however its path was spelled.
QString RecentProfiles::key(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
#ifdef Q_OS_WIN
    return clean.toLower();
#else
    return clean;
#endif
}

void RecentProfiles::add(const QString &path)
{
    if (path.isEmpty())
        return;
    QStringList files = this->files();
    files.removeIf([&path](const QString &each) { return key(each) == key(path); });
    files.prepend(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
    store(files.mid(0, MaxEntries));
}

void RecentProfiles::remove(const QString &path)
{
    QStringList files = this->files();
    files.removeIf([&path](const QString &each) { return key(each) == key(path); });
    store(files);
}

void RecentProfiles::clear()
{
    store({});
}

void RecentProfiles::store(const QStringList &files)
{
    m_settings.write(AppSettings::RecentProfiles,
        QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(files)).toJson(QJsonDocument::Compact)));
}

} // namespace zel
