#pragma once

#include "settingsaccess.h"

#include <QStringList>

namespace zel {

// The language of the window and its dialogs. English is the language the texts are written
// in; Polish comes from the translation built into the program.
enum class UiLanguage { English, Polish };

inline constexpr const char *AutoLanguageValue = "auto";
inline constexpr const char *EnglishLanguageValue = "en";
inline constexpr const char *PolishLanguageValue = "pl";

// The language for the stored choice (AppSettings::Language: "auto", "en" or "pl", any case)
// and the user's preferred languages, most wanted first (QLocale::system().uiLanguages()).
// "auto" or anything unknown follows the first preferred language the program speaks, so that
// "de:pl" gives Polish and "en:pl" English; none of them spoken gives English.
UiLanguage chooseUiLanguage(const QString &choice, const QStringList &preferred);

// The language the program starts in, from the settings and the system's locale.
UiLanguage startLanguage(const SettingsAccess &settings);

// The stored choice for the language box: "auto", "en" or "pl"; anything else reads as "auto".
QString languageChoice(const SettingsAccess &settings);

} // namespace zel
