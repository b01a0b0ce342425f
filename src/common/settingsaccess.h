#pragma once

#include "appsettings.h"

#include <QString>

namespace zel {

// The program's own values as the core reads and writes them. Passed in rather than reached
// through the global store, so that each owner (and each test) says which store it works on.
class SettingsAccess
{
public:
    virtual ~SettingsAccess() = default;

    virtual QString read(const AppSettings::TextSetting &setting) const = 0;
    virtual bool read(const AppSettings::BoolSetting &setting) const = 0;
    virtual int read(const AppSettings::IntSetting &setting) const = 0;
    virtual void write(const AppSettings::TextSetting &setting, const QString &value) = 0;
    virtual void write(const AppSettings::BoolSetting &setting, bool value) = 0;
    virtual void write(const AppSettings::IntSetting &setting, int value) = 0;
};

// The user's store: the registry on Windows, the INI file elsewhere.
class UserSettings final : public SettingsAccess
{
public:
    QString read(const AppSettings::TextSetting &setting) const override { return setting.read(); }
    bool read(const AppSettings::BoolSetting &setting) const override { return setting.read(); }
    int read(const AppSettings::IntSetting &setting) const override { return setting.read(); }
    void write(const AppSettings::TextSetting &setting, const QString &value) override
    {
        setting.write(value);
    }
    void write(const AppSettings::BoolSetting &setting, bool value) override
    {
        setting.write(value);
    }
    void write(const AppSettings::IntSetting &setting, int value) override
    {
        setting.write(value);
    }
};

} // namespace zel
