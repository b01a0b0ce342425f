/*
 * Holds the confirmation questions as compile-time pairs of caption and text. The strings stay in
 * English in the constants, where QT_TRANSLATE_NOOP only marks them for the translation tools;
 * shownCaption() and shownText() translate them when a front end asks. The English string is also
 * the lookup key, so rewording one here means updating its translations.
 */
#pragma once

#include <QCoreApplication>

namespace zel {

// The questions asked before an action that restarts the module or resets what it holds: each
// says what will happen, and "No" is the answer a front end offers first. One place, so that the
// window, the service window and the command line ask the same.
namespace DestructiveActions {

// A plain aggregate, filled in the order caption, text. It keeps only the pointers, so both must
// point to strings that live as long as the program, as literals do.
struct Question
{
    const char *caption;
    const char *text;

    // As the window asks it, in its language.
    QString shownCaption() const { return QCoreApplication::translate(Context, caption); }
    // Translated at each call, so a language change shows the next time the question is asked.
    // Without a translation the English text comes back.
    QString shownText() const { return QCoreApplication::translate(Context, text); }

    // Must equal the context written out in each QT_TRANSLATE_NOOP below; if they differ,
    // translate() finds no entry and the question appears in English.
    static constexpr const char *Context = "zel::DestructiveActions";
};

inline constexpr Question FactoryDefaults { QT_TRANSLATE_NOOP("zel::DestructiveActions",
                                                "Reset WIFI module to factory defaults"),
    QT_TRANSLATE_NOOP("zel::DestructiveActions",
        "The module forgets its whole configuration (WiFi networks, addresses, passwords, the "
        "serial port's settings) and restarts with its factory settings. Its serial port may come "
        "back at another baud rate, and a link over UDP ends.\n\nReset it to factory defaults?") };
inline constexpr Question SwitchOn { QT_TRANSLATE_NOOP(
                                         "zel::DestructiveActions", "Switch ON GPIO & PWM mode"),
    QT_TRANSLATE_NOOP("zel::DestructiveActions",
        "The module is put into GPIO & PWM mode and restarts: its Net Port then takes GPIO and PWM "
        "commands instead of passing data to its serial port, and the UDP link ends until it is "
        "back.\n\nSwitch it on and restart the module?") };
inline constexpr Question SwitchOff { QT_TRANSLATE_NOOP(
                                          "zel::DestructiveActions", "Switch OFF GPIO & PWM mode"),
    QT_TRANSLATE_NOOP("zel::DestructiveActions",
        "The module goes back to passing data between its serial port and the network, and "
        "restarts; the UDP link ends until it is back.\n\nSwitch it off and restart the module?") };
inline constexpr Question Restart { QT_TRANSLATE_NOOP(
                                        "zel::DestructiveActions", "Restart the module"),
    QT_TRANSLATE_NOOP("zel::DestructiveActions",
        "The module restarts (AT+Z): it leaves AT command mode and takes every setting written "
        "since its last start, its serial port's included.\n\nRestart it now?") };
// Unlike FactoryDefaults, this leaves the present configuration alone and changes what a later
// reset restores.
inline constexpr Question StoreFactoryDefaults { QT_TRANSLATE_NOOP("zel::DestructiveActions",
                                                     "Set as factory defaults"),
    QT_TRANSLATE_NOOP("zel::DestructiveActions",
        "The module's present configuration becomes what a factory reset restores; the settings it "
        "left the factory with are gone for good.\n\nStore it as the factory defaults?") };
inline constexpr Question StartUpgrade { QT_TRANSLATE_NOOP("zel::DestructiveActions",
                                             "Start the firmware upgrade"),
    QT_TRANSLATE_NOOP("zel::DestructiveActions",
        "The module fetches the firmware from the upgrade address and restarts with it; it must "
        "not lose power until it is back.\n\nStart the upgrade now?") };

} // namespace DestructiveActions

} // namespace zel
