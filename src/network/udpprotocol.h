#pragma once

#include <QString>
#include <QStringList>

namespace zel {

// What goes over UDP between the program and a module: the ports, the texts and how they are
// framed. Pure functions, so that every rule of the wire can be tested without a socket.
namespace UdpProtocol {

// The module's command port: discovery, the link handshake and AT commands.
inline constexpr const char *CommandPort = "48899";
inline constexpr const char *LimitedBroadcast = "255.255.255.255";
// The module's factory UDP password, which is also the discovery request.
inline constexpr const char *LinkGreeting = "+ok";
inline constexpr const char *KeepAlive = "AT+";
inline constexpr const char *ResetRequest = "AT+RST?";

// Every CR and LF removed: the text a datagram stands for.
QString cleanDatagram(const QString &text);

// An AT command typed in the UDP terminal as it goes out: the name before the first "=" with
// its ASCII letters upper-cased, the blanks around the "=" removed, the value as typed.
QString normaliseCommand(const QString &typed);

// An AT command framed for the command port: the text and one CR.
QString frameCommand(const QString &command);

// One module's answer to the discovery: "IP,MAC,MID"; missing fields are empty, text after a
// third comma is dropped.
struct DiscoveryReply
{
    QString ip;
    QString mac;
    QString mid;
};
DiscoveryReply parseDiscoveryReply(const QString &text);
// A reply of that shape: an IPv4 address first and a MAC address after it. No answer to an AT
// command has it ("+ok=...", "+ERR=...").
bool looksLikeDiscoveryReply(const QString &text);

} // namespace UdpProtocol

// The texts of the module's GPIO and PWM firmware, sent to its network port.
namespace GpioCommands {

// The three outputs, in the order of the boxes and sliders.
inline constexpr int Outputs[] = { 11, 12, 18 };
int outputAt(int index);

QString switchOutput(int output, bool on); // "gpio 12 out 1"
QString readOutput(int output); // "gpio 12 get"
QString saveGpioState(int output); // "GPIO 12 SET"
QString savePwmState(int output); // "PWM 12 SET"
// "pwm 11 1000 70": the duty is 100 - position, or the position with the phase reversed.
QString pwm(int output, int frequencyHz, int position, bool reversePhase);
int pwmDuty(int position, bool reversePhase);

// The frequency list: its captions, and the frequency of an item (1 kHz for an unknown one).
QStringList frequencyCaptions();
int frequencyAt(int index);
inline constexpr int DefaultFrequencyIndex = 1;

// The AT commands that put the module's firmware into PWM mode ("Switch ON") or back into
// transparent mode ("Switch OFF"); the last restarts it.
QStringList switchOnCommands();
QStringList switchOffCommands();

} // namespace GpioCommands

} // namespace zel
