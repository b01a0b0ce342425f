/*
 * Picks English or Polish for the window. A stored "en" or "pl" settles it; otherwise the system's
 * preference list is searched in order, and a list that is empty or names neither language ends in
 * English.
 */
#include "uilanguage.h"

#include <QLocale>
#include <optional>

namespace zel {

namespace {

// The language of one entry of a preference list ("pl", "pl-PL", "pl_PL.UTF-8", "en-Latn-US"),
// or none for a language the program does not speak.
std::optional<UiLanguage> spokenLanguage(const QString &entry)
{
    // The cuts run one after another: "pl_PL.UTF-8" becomes "pl_PL.UTF" and then "pl", while the
    // last cut serves entries such as "pl.UTF-8".
    const QString code = entry.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0);
    if (code.compare(QLatin1String(PolishLanguageValue), Qt::CaseInsensitive) == 0)
        return UiLanguage::Polish;
    if (code.compare(QLatin1String(EnglishLanguageValue), Qt::CaseInsensitive) == 0)
        return UiLanguage::English;
    return std::nullopt;
}

} // namespace

UiLanguage chooseUiLanguage(const QString &choice, const QStringList &preferred)
{
    const QString forced = choice.trimmed();
    if (forced.compare(QLatin1String(EnglishLanguageValue), Qt::CaseInsensitive) == 0)
        return UiLanguage::English;
    if (forced.compare(QLatin1String(PolishLanguageValue), Qt::CaseInsensitive) == 0)
        return UiLanguage::Polish;
    // "auto" has no test of its own: it falls through to here like an unknown word. For "de", "pl"
    // the first entry yields none and the second returns Polish.
    for (const QString &entry : preferred) {
        if (const std::optional<UiLanguage> spoken = spokenLanguage(entry))
            return *spoken;
    }
    return UiLanguage::English;
}

QString languageChoice(const SettingsAccess &settings)
{
    const QString stored = settings.read(AppSettings::Language).trimmed().toLower();
    if (stored == QLatin1String(EnglishLanguageValue)
        || stored == QLatin1String(PolishLanguageValue))
        return stored;
    return QLatin1String(AutoLanguageValue);
}

UiLanguage startLanguage(const SettingsAccess &settings)
{
    return chooseUiLanguage(languageChoice(settings), QLocale::system().uiLanguages());
}

} // namespace zel
