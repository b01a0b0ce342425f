#pragma once

#include "config/configdifferences.h"
#include "sequencerunner.h"

#include <QSet>
#include <QVector>

namespace zel {
class ModuleConfig;
} // namespace zel

namespace zel::cli {

// The verification of a write: the whole read list run again, then the values of the written
// groups compared with what was meant to be written. Kept behind this one operation so that
// the configuration layer's own verification can take its place.
class WriteVerification
{
public:
    struct Result
    {
        RunReport readBack;
        // What the module holds that differs from what was written ("module" is the read-back).
        QVector<ProfileDifference> differences;
        // Everything the module holds after the write, as read back.
        QVector<ProfileValue> held;
        bool verified = false;
    };

    WriteVerification(SequenceRunner &runner, const ModuleConfig &config);

    // `expected`: the record's values when the write was built (the profile over the module).
    Result verify(const QVector<ProfileValue> &expected, const QSet<QString> &sections);

private:
    SequenceRunner &m_runner;
    const ModuleConfig &m_config;
};

} // namespace zel::cli
