#pragma once

#include "common/appsettings.h"

#include <QString>
#include <QStringList>

namespace zel {

class SettingsAccess;

// The commands typed into one terminal, oldest first, kept across runs in the settings (a JSON
// list under one value). A command typed again moves to the end instead of appearing twice;
// at most MaxEntries are kept. A line that carries a password (a set line of AT+WSKEY, AT+WAKEY,
// AT+WEBU or AT+ASWD) is remembered for this run only and never written to the settings.
class CommandHistory
{
public:
    static constexpr int MaxEntries = 100;

    CommandHistory(SettingsAccess &settings, const AppSettings::TextSetting &setting);

    void add(const QString &command);
    const QStringList &entries() const { return m_entries; }

private:
    void store() const;

    SettingsAccess &m_settings;
    const AppSettings::TextSetting &m_setting;
    QStringList m_entries;
};

} // namespace zel
