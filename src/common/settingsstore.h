#pragma once

#include <QString>

namespace zel {

// The per-user settings store. Values are addressed as in a registry: a key path such as
// "Software\\ZEL-WiFi" or "\\Software\\zelwifi-config\\Form1" and a value name.
//
// Windows: the native registry under HKEY_CURRENT_USER, key path as given.
// Elsewhere: "Software\\<App>\\<rest>" lives in $XDG_CONFIG_HOME/<App>.conf, group <rest>.
//
// Elsewhere a store file is created readable and writable by its owner only.
//
// Reads never fail: a missing key or value, an unreadable or malformed store, or an empty name
// or key path gives the default. Writes report success and never raise.
QString RegReadString(const QString &name, const QString &defaultValue, const QString &keyPath);
bool RegReadBool(const QString &name, bool defaultValue, const QString &keyPath);
int RegReadInteger(const QString &name, int defaultValue, const QString &keyPath);

bool RegWriteString(const QString &name, const QString &value, const QString &keyPath);
bool RegWriteBool(const QString &name, bool value, const QString &keyPath);
bool RegWriteInteger(const QString &name, int value, const QString &keyPath);

// As RegWriteString, for a secret (a password's verifier): a store file made before it held one
// may be readable by others, so it is made the owner's only.
bool RegWriteSecret(const QString &name, const QString &value, const QString &keyPath);

// Creates the empty file `path` (and its folder) for its owner only, unless it exists.
void createPrivateFile(const QString &path);

// Where the store for `keyPath` lives (for diagnostics and tests): a file path or registry key.
QString settingsLocation(const QString &keyPath);

} // namespace zel
