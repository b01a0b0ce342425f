#pragma once

#include "common/settingsaccess.h"
#include "moduleconfig.h"

namespace zel {

// A configuration record of its own, bound to no control and to no stored setting: what a line
// or an answer would make of the fields, the record as last read, a profile before it is
// applied. Its settings are the defaults and nothing it does is stored.
//
//   ScratchRecord scratch(live);          // a copy of the live record's values
//   fillFromReply(scratch.record(), ...); // read into it as the parser does
class ScratchRecord
{
public:
    ScratchRecord();
    explicit ScratchRecord(const ModuleConfig &copyOf);
    ScratchRecord(const ScratchRecord &) = delete;
    ScratchRecord &operator=(const ScratchRecord &) = delete;

    ModuleConfig &record() { return m_record; }
    const ModuleConfig &record() const { return m_record; }

private:
    // Defaults for reads, nothing kept on writes.
    class DefaultSettings final : public SettingsAccess
    {
    public:
        QString read(const AppSettings::TextSetting &setting) const override;
        bool read(const AppSettings::BoolSetting &setting) const override;
        int read(const AppSettings::IntSetting &setting) const override;
        void write(const AppSettings::TextSetting &, const QString &) override { }
        void write(const AppSettings::BoolSetting &, bool) override { }
        void write(const AppSettings::IntSetting &, int) override { }
    };

    DefaultSettings m_settings;
    ModuleConfig m_record;
};

} // namespace zel
