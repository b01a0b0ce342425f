#pragma once

#include "common/sequencepacing.h"
#include "common/settingsaccess.h"

#include <QHash>
#include <QVariant>

namespace zel::test {

// A settings store in memory: what the code under test reads and writes, and nothing on disk.
class MemorySettings final : public SettingsAccess
{
public:
    QString read(const AppSettings::TextSetting &setting) const override
    {
        return m_values.value(QLatin1String(setting.name), QLatin1String(setting.defaultValue))
            .toString();
    }
    bool read(const AppSettings::BoolSetting &setting) const override
    {
        return m_values.value(QLatin1String(setting.name), setting.defaultValue).toBool();
    }
    int read(const AppSettings::IntSetting &setting) const override
    {
        return m_values.value(QLatin1String(setting.name), setting.defaultValue).toInt();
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

    // The pacing that the next read or write takes, as the Tools page's box stores it.
    void usePacing(SequencePacing pacing)
    {
        write(AppSettings::SequencePacing,
            QLatin1String(
                pacing == SequencePacing::Classic ? ClassicPacingValue : AnswerPacingValue));
    }

    // What was written under `name`, invalid when nothing was.
    QVariant stored(const char *name) const { return m_values.value(QLatin1String(name)); }

private:
    QHash<QString, QVariant> m_values;
};

} // namespace zel::test
