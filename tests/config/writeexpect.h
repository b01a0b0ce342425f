#pragma once

#include "modulestate.h"

#include <QHash>
#include <QString>
#include <QStringList>

// A complete set of tab values (as the presets of fieldexpect.h) and the write lines each
// group builds from them, shared by the builder and the upload tests.
namespace WriteExpect {

// The STA, AP and COMMON values; the net protocol and the work mode are shared by STA and AP.
extern const QStringList StaPresets;
extern const QStringList ApPresets;
extern const QStringList CommonPresets;
inline QStringList allPresets()
{
    return StaPresets + ApPresets + CommonPresets;
}

extern const QString NetLine;
extern const QStringList StaLines; // 6
extern const QStringList ApLines; // 6
extern const QStringList CommonLines; // 12

// The round trip's edits (an SSID and a key with commas, WPA2PSK/AES, a static address, the AP
// SSID and channel, 57600 baud, 12 dBm) applied to a module's state, as the module holds them
// once STA, AP and COMMON are written.
zel::ModuleState roundTripEdits(zel::ModuleState state);

// What a module holding the presets answers to each query of the read list (name -> value), with
// `mac` as its STA and AP MAC.
QHash<QString, QString> presetAnswers(const QString &mac);

} // namespace WriteExpect
