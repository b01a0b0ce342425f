#pragma once

#include "settingsaccess.h"

#include <QHash>
#include <QVariant>

namespace zel {

// A store over another one: reads come from the base unless a value was set here; writes stay
// here, so that what one module's session changes (a batch's restart choice, a builder's lock)
// never reaches the user's store or another session.
//
//   SettingsOverlay settings(user);
//   settings.write(AppSettings::AutoRestartAferUdpUpload, true);  // this session only
class SettingsOverlay final : public SettingsAccess
{
public:
    // `base` must outlive the overlay.
    explicit SettingsOverlay(const SettingsAccess &base)
        : m_base(base)
    { }

    QString read(const AppSettings::TextSetting &setting) const override
    {
        const auto found = m_values.constFind(QLatin1String(setting.name));
        return found != m_values.cend() ? found->toString() : m_base.read(setting);
    }
    bool read(const AppSettings::BoolSetting &setting) const override
    {
        const auto found = m_values.constFind(QLatin1String(setting.name));
        return found != m_values.cend() ? found->toBool() : m_base.read(setting);
    }
    int read(const AppSettings::IntSetting &setting) const override
    {
        const auto found = m_values.constFind(QLatin1String(setting.name));
        return found != m_values.cend() ? found->toInt() : m_base.read(setting);
    }
    void write(const AppSettings::TextSetting &setting, const QString &value) override
    {
        m_values.insert(QLatin1String(setting.name), value);
    }
    void write(const AppSettings::BoolSetting &setting, bool value) override
    {
        m_values.insert(QLatin1String(setting.name), value);
    }
    void write(const AppSettings::IntSetting &setting, int value) override
    {
        m_values.insert(QLatin1String(setting.name), value);
    }

private:
    const SettingsAccess &m_base;
    QHash<QString, QVariant> m_values;
};

} // namespace zel
