#pragma once

#include "common/uilanguage.h"

#include <QObject>

namespace zel {

// The translators of the window's language, installed into the application while this object
// lives: the program's own texts (built in, ":/i18n") and Qt's texts of the standard dialogs
// and buttons, where the system has them. English installs nothing: it is the language the
// texts are written in.
class Translations : public QObject
{
    Q_OBJECT

public:
    explicit Translations(UiLanguage language, QObject *parent = nullptr);
    ~Translations() override;

    UiLanguage language() const { return m_language; }
    // Whether the program's own translation was found and installed (always false for English).
    bool programTexts() const { return m_programTexts; }

    // The built-in translation of the program's texts for `language`; empty for English.
    static QString resourcePath(UiLanguage language);

private:
    UiLanguage m_language;
    bool m_programTexts = false;
};

} // namespace zel
