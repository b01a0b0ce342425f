#pragma once

#include <QString>
#include <QStringList>

namespace zel {

class SettingsAccess;

// The profile files the user saved or loaded last in the window, newest first, kept across runs
// in the settings ("RecentProfiles"): a file used again moves to the front instead of appearing
// twice, and at most MaxEntries are kept. The command line leaves it alone.
class RecentProfiles
{
public:
    static constexpr int MaxEntries = 8;

    explicit RecentProfiles(SettingsAccess &settings);

    QStringList files() const;
    void add(const QString &path);
    // A file that is gone, or the whole list.
    void remove(const QString &path);
    void clear();

private:
    static QString key(const QString &path);
    void store(const QStringList &files);

    SettingsAccess &m_settings;
};

} // namespace zel
