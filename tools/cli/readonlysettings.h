#pragma once

#include "common/settingsaccess.h"

#include <QHash>
#include <QVariant>

namespace zel::cli {

// The user's settings as the window keeps them, read but never changed: the command line uses
// the same MAC change code, factory UDP password and clock shift as the window, while the port,
// baud and folders the core remembers for the window's next start stay as the window left them.
// What the core writes during a run is kept for that run.
class ReadOnlySettings final : public SettingsAccess
{
public:
    QString read(const AppSettings::TextSetting &setting) const override
    {
        return kept(setting.name, setting.read());
    }
    bool read(const AppSettings::BoolSetting &setting) const override
    {
        return kept(setting.name, setting.read());
    }
    int read(const AppSettings::IntSetting &setting) const override
    {
        return kept(setting.name, setting.read());
    }
    void write(const AppSettings::TextSetting &setting, const QString &value) override
    {
        m_written.insert(QLatin1String(setting.name), value);
    }
    void write(const AppSettings::BoolSetting &setting, bool value) override
    {
        m_written.insert(QLatin1String(setting.name), value);
    }
    void write(const AppSettings::IntSetting &setting, int value) override
    {
        m_written.insert(QLatin1String(setting.name), value);
    }

private:
    template<typename T> T kept(const char *name, T stored) const
    {
        const auto found = m_written.constFind(QLatin1String(name));
        return found == m_written.cend() ? stored : found->value<T>();
    }

    QHash<QString, QVariant> m_written;
};

} // namespace zel::cli
