#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QString>
#include <optional>

namespace zel {

// A colour as plain data, so that the core needs no GUI module; the window turns it into QColor.
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

// The RS232 lamp: grey while the port is closed, yellow while it is open without confirmed AT
// mode (or a stop is under way), lime green while the module is in AT command mode.
enum class Lamp { Grey, Yellow, LimeGreen };

// Pictures of the shared status image list.
enum class StatusIcon { Inactive = 0, Active = 1, AtModeLeft = 2 };

// One of the small status bar panels ("COM", "AT"): white or the window colour, its caption
// label enabled or greyed, and its icon.
struct StatusPanel
{
    bool white = false;
    QString caption;
    bool labelEnabled = false;
    StatusIcon icon = StatusIcon::Inactive;
    friend bool operator==(const StatusPanel &, const StatusPanel &) = default;
};

// Fixed colours and fonts of the link's controls.
namespace LinkStyle {
inline constexpr Rgb CommonCommandsGroup { 221, 255, 221 };
inline constexpr Rgb ApCommandsGroup { 255, 236, 255 };
inline constexpr Rgb StaCommandsGroup { 255, 238, 221 };
inline constexpr Rgb TerminalGroup { 223, 241, 255 };
// Every line the link appends to the terminal is drawn in this colour and font, regular.
inline constexpr Rgb TerminalText { 0, 128, 255 };
inline constexpr const char *TerminalFont = "Consolas";
inline constexpr int TerminalFontSize = 11;
} // namespace LinkStyle

// Everything of the RS232 link that the main window shows, as one value. The controller emits
// it whenever it changes; the window applies it as a whole.
struct LinkView
{
    Lamp lamp = Lamp::Grey;
    StatusPanel comPanel { false, QStringLiteral("COM"), false, StatusIcon::Inactive };
    StatusPanel atPanel { false, QStringLiteral("AT"), false, StatusIcon::Inactive };
    // The " Common AT commands ", " AP commands " and " STA commands " groups.
    bool commandGroupsEnabled = false;
    // The controls of the " Terminal " group (the send-string pair has its own flag).
    bool terminalEnabled = false;
    // edSendString and btnSendString.
    bool sendStringEnabled = false;
    QString startCaption = QCoreApplication::translate("zel::LinkView", "START");
    // The scan button of the STA tab.
    bool scanEnabled = false;
    // Status bar panel 4.
    QString statusText;
    // The two diagnostic labels and the "Auto CR" box, refreshed every second.
    QString retryTimerText;
    QString timeoutTimerText;
    bool autoCR = true;

    friend bool operator==(const LinkView &, const LinkView &) = default;

    // Group colours while enabled; nullopt means the window's face colour.
    std::optional<Rgb> commonGroupColour() const;
    std::optional<Rgb> apGroupColour() const;
    std::optional<Rgb> staGroupColour() const;
    std::optional<Rgb> terminalGroupColour() const;

    // The transitions the link goes through, each setting every control it concerns.
    void portOpened(const QString &portName);
    // A port error that came before the close (empty: none) stays in the status text.
    void portClosed(const QString &portError = QString());
    void atModeConfirmed();
    // AT mode ended while the port stays open: by AT+ENTM (the panel stays white and shows the
    // "left" picture) or by a restart or a failed probe (the panel goes back to inactive).
    void atModeEnded(bool leftByEntm);
    void setDiagnostics(bool retryTimerActive, bool timeoutTimerActive, bool portAutoCR);
};

} // namespace zel

Q_DECLARE_METATYPE(zel::LinkView)
