/*
 * Backs a configuration record with settings that answer each read with the default the setting
 * itself carries.
 */
#include "scratchrecord.h"

namespace zel {

// m_settings is declared before m_record, so it is constructed by the time the record refers to
// it.
ScratchRecord::ScratchRecord()
    : m_record(m_settings)
{ }

ScratchRecord::ScratchRecord(const ModuleConfig &copyOf)
    : ScratchRecord()
{
    m_record.copyValuesFrom(copyOf);
}

QString ScratchRecord::DefaultSettings::read(const AppSettings::TextSetting &setting) const
{
    return QLatin1String(setting.defaultValue);
}

bool ScratchRecord::DefaultSettings::read(const AppSettings::BoolSetting &setting) const
{
    return setting.defaultValue;
}

int ScratchRecord::DefaultSettings::read(const AppSettings::IntSetting &setting) const
{
    return setting.defaultValue;
}

} // namespace zel
