#pragma once

#include "settingsaccess.h"

#include <QMetaType>

namespace zel {

// How a configuration read or write over either link moves on. Answer-driven: each command goes
// out as soon as the previous one is complete (its answer, or for a multi-line reply its end
// marker). Classic: the fixed rhythm of the timers, one command per tmrRetryAT period over
// the serial link, the step ticks of the read and one write line per 150 ms over UDP.
enum class SequencePacing { AnswerDriven, Classic };

inline constexpr const char *ClassicPacingValue = "classic";
inline constexpr const char *AnswerPacingValue = "answers";

// The pacing the user chose (AppSettings::SequencePacing); answer-driven unless "classic".
inline SequencePacing sequencePacing(const SettingsAccess &settings)
{
    const QString value = settings.read(AppSettings::SequencePacing).trimmed();
    return value.compare(QLatin1String(ClassicPacingValue), Qt::CaseInsensitive) == 0
        ? SequencePacing::Classic
        : SequencePacing::AnswerDriven;
}

} // namespace zel

Q_DECLARE_METATYPE(zel::SequencePacing)
