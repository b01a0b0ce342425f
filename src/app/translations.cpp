/*
 * Loads and installs the translators of one language, Qt's texts and then the program's, and takes
 * them out again on destruction. The translators are direct children of the Translations object,
 * which is how the destructor finds them. A file that fails to load is only logged, and its texts
 * stay untranslated.
 */
#include "translations.h"

#include "common/logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zel {

namespace {

constexpr const char *ProgramTranslation = ":/i18n/zelwifi-config_%1.qm";

// Every language but Polish gets the English code, so a new one needs a case here.
QString languageCode(UiLanguage language)
{
    return QLatin1String(
        language == UiLanguage::Polish ? PolishLanguageValue : EnglishLanguageValue);
}

bool install(QObject *owner, const QString &file, const QString &folder = QString())
{
    auto *translator = new QTranslator(owner);
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    // Deleted at once, so that the owner keeps only translators that were installed.
    delete translator;
    return false;
}

} // namespace

Translations::Translations(UiLanguage language, QObject *parent)
    : QObject(parent)
    , m_language(language)
{
    if (language == UiLanguage::English)
        return;
    const QString code = languageCode(language);
    // Qt's own texts first, so that the program's texts take precedence where both translate.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!install(this, QStringLiteral("qtbase_") + code, qtFolder))
        qCDebug(lcApp) << "no Qt translation for" << code << "in" << qtFolder;
    m_programTexts = install(this, resourcePath(language));
    if (!m_programTexts)
        qCWarning(lcApp) << "the built-in translation is missing:" << resourcePath(language);
}

// The translators go with their parent; the application forgets them first.
Translations::~Translations()
{
    for (QTranslator *translator : findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
        QCoreApplication::removeTranslator(translator);
}

QString Translations::resourcePath(UiLanguage language)
{
    // Checked first because languageCode has a code for English too and would name a file.
    if (language == UiLanguage::English)
        return QString();
    return QString::fromLatin1(ProgramTranslation).arg(languageCode(language));
}

} // namespace zel
