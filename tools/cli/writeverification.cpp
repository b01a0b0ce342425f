/*
 * Checks a write by running the read again and comparing the refreshed record with the expected
 * values.
 */
#include "writeverification.h"

namespace zel::cli {

WriteVerification::WriteVerification(SequenceRunner &runner, const ModuleConfig &config)
    : m_runner(runner)
    , m_config(config)
{ }

WriteVerification::Result WriteVerification::verify(
    const QVector<ProfileValue> &expected, const QSet<QString> &sections)
{
    Result result;
    result.readBack = m_runner.read();
    // After a failed read, held and differences stay empty, so callers must look at readBack
    // first.
    if (!result.readBack.outcome.ok())
        return result;
    result.held = ConfigDifferences::snapshot(m_config);
    result.differences = ConfigDifferences::between(result.held, expected, sections);
    result.verified = result.differences.isEmpty() && result.readBack.failed.isEmpty();
    return result;
}

} // namespace zel::cli
