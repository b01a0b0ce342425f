/*
 * Turns each event of the link into control states held as plain values: the transitions overwrite
 * the lamp, panels, captions and enable flags, and the colour getters derive their result from
 * those flags at each call, so a colour cannot disagree with its flag. Opening the port leaves the
 * AT panel and command groups alone; atModeConfirmed() switches them on, and atModeEnded() or
 * portClosed() switches the groups off.
 */
#include "linkview.h"

#include <QCoreApplication>

namespace zel {

namespace {

// Gives timerText(), a free function, and the transitions one tr() context, the same one the
// header uses for the START caption.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(zel::LinkView)
};

std::optional<Rgb> colourWhen(bool enabled, Rgb colour)
{
    return enabled ? std::optional<Rgb>(colour) : std::nullopt;
}

// The label is an untranslated key, looked up at each call; a translation must keep its %1 for the
// state.
QString timerText(const char *label, bool active)
{
    return Texts::tr(label).arg(active ? Texts::tr("Enabled") : Texts::tr("Disabled"));
}

} // namespace

std::optional<Rgb> LinkView::commonGroupColour() const
{
    return colourWhen(commandGroupsEnabled, LinkStyle::CommonCommandsGroup);
}

std::optional<Rgb> LinkView::apGroupColour() const
{
    return colourWhen(commandGroupsEnabled, LinkStyle::ApCommandsGroup);
}

std::optional<Rgb> LinkView::staGroupColour() const
{
    return colourWhen(commandGroupsEnabled, LinkStyle::StaCommandsGroup);
}

std::optional<Rgb> LinkView::terminalGroupColour() const
{
    return colourWhen(terminalEnabled, LinkStyle::TerminalGroup);
}

void LinkView::portOpened(const QString &portName)
{
    comPanel = { true, portName, true, StatusIcon::Active };
    startCaption = Texts::tr("Stop");
    terminalEnabled = true;
    sendStringEnabled = true;
    lamp = Lamp::Yellow;
    scanEnabled = true;
}

void LinkView::portClosed(const QString &portError)
{
    comPanel = { false, QStringLiteral("COM"), false, StatusIcon::Inactive };
    startCaption = Texts::tr("START");
    terminalEnabled = false;
    sendStringEnabled = false;
    lamp = Lamp::Grey;
    commandGroupsEnabled = false;
    scanEnabled = false;
    atPanel = { false, QStringLiteral("AT"), false, StatusIcon::Inactive };
    statusText = portError.isEmpty()
        ? Texts::tr("RS232 connection closed")
        : Texts::tr("RS232 connection closed - error %1").arg(portError);
}

void LinkView::atModeConfirmed()
{
    atPanel = { true, QStringLiteral("AT"), true, StatusIcon::Active };
    commandGroupsEnabled = true;
    lamp = Lamp::LimeGreen;
}

void LinkView::atModeEnded(bool leftByEntm)
{
    commandGroupsEnabled = false;
    if (leftByEntm) {
        atPanel = { true, QStringLiteral("AT"), false, StatusIcon::AtModeLeft };
        // Only the send-string pair goes off here: terminalEnabled stays as it was, since the port
        // is still open.
        sendStringEnabled = false;
    } else {
        atPanel = { false, QStringLiteral("AT"), false, StatusIcon::Inactive };
    }
    // Lime green means AT mode; the port itself is still open.
    if (lamp == Lamp::LimeGreen)
        lamp = Lamp::Yellow;
}

void LinkView::setDiagnostics(bool retryTimerActive, bool timeoutTimerActive, bool portAutoCR)
{
    retryTimerText
        = timerText(QT_TRANSLATE_NOOP("zel::LinkView", "Timer RETRT AT = %1"), retryTimerActive);
    timeoutTimerText
        = timerText(QT_TRANSLATE_NOOP("zel::LinkView", "Timer TimeOUT = %1"), timeoutTimerActive);
    autoCR = portAutoCR;
}

} // namespace zel
