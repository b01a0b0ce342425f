#pragma once

#include "config/moduleconfig.h"

#include <QStringList>

// Expectations on a ModuleConfig written as short texts, so that table rows stay readable:
//   "cbxAuth=WPA2PSK"               the field's text()
//   "index:cbxChannel=-1"           choiceIndex()
//   "entries:cbxEncrypt=TKIP|AES"   entries() joined by "|"
//   "enabled:edWSMAC=0"             isEnabled() as 0 or 1
// checkFields() returns a description of every mismatch, empty when all hold. A text that names
// no field or no known aspect is reported as a mismatch too.
QString checkFields(const zel::ModuleConfig &config, const QStringList &expectations);

// Sets fields before a row runs: "cbxWorkMode=AP" (setText), "enabled:edWSMAC=1" (setEnabled).
// Returns a description of every text it could not apply, empty when all were applied.
QString presetFields(zel::ModuleConfig &config, const QStringList &presets);
