#include "udpprotocol.h"

#include "common/fetch.h"

#include <QHostAddress>
#include <array>

namespace zel {

namespace UdpProtocol {

QString cleanDatagram(const QString &text)
{
    QString clean = text;
    clean.remove(QLatin1Char('\r'));
    clean.remove(QLatin1Char('\n'));
    return clean;
}

QString normaliseCommand(const QString &typed)
{
    QString rest = typed;
    const bool hasValue = typed.contains(QLatin1Char('='));
    QString name = Fetch(rest, u"=");
    for (QChar &c : name) {
        if (c.unicode() < 0x80)
            c = c.toUpper();
    }
    return hasValue ? name + QLatin1Char('=') + rest : name;
}

QString frameCommand(const QString &command)
{
    return command + QLatin1Char('\r');
}

DiscoveryReply parseDiscoveryReply(const QString &text)
{
    QString rest = cleanDatagram(text);
    DiscoveryReply reply;
    reply.ip = Fetch(rest, u",");
    reply.mac = Fetch(rest, u",");
    reply.mid = Fetch(rest, u",");
    return reply;
}

bool looksLikeDiscoveryReply(const QString &text)
{
    const DiscoveryReply reply = parseDiscoveryReply(text);
    return QHostAddress(reply.ip).protocol() == QAbstractSocket::IPv4Protocol
        && !reply.mac.isEmpty();
}

} // namespace UdpProtocol

namespace GpioCommands {

namespace {

struct Frequency
{
    const char *caption;
    int hz;
};

constexpr std::array<Frequency, 16> Frequencies { {
    { "500 Hz", 500 },
    { "1 kHz", 1000 },
    { "2 kHz", 2000 },
    { "3 kHz", 3000 },
    { "4 kHz", 4000 },
    { "5 kHz", 5000 },
    { "6 kHz", 6000 },
    { "7 kHz", 7000 },
    { "8 kHz", 8000 },
    { "9 kHz", 9000 },
    { "10 kHz", 10000 },
    { "20 kHz", 20000 },
    { "30 kHz", 30000 },
    { "40 kHz", 40000 },
    { "50 kHz", 50000 },
    { "60 kHz", 60000 },
} };

} // namespace

int outputAt(int index)
{
    return Outputs[qBound(0, index, 2)];
}

QString switchOutput(int output, bool on)
{
    return QStringLiteral("gpio %1 out %2").arg(output).arg(on ? 1 : 0);
}

QString readOutput(int output)
{
    return QStringLiteral("gpio %1 get").arg(output);
}

QString saveGpioState(int output)
{
    return QStringLiteral("GPIO %1 SET").arg(output);
}

QString savePwmState(int output)
{
    return QStringLiteral("PWM %1 SET").arg(output);
}

int pwmDuty(int position, bool reversePhase)
{
    const int p = qBound(0, position, 100);
    return reversePhase ? p : 100 - p;
}

QString pwm(int output, int frequencyHz, int position, bool reversePhase)
{
    return QStringLiteral("pwm %1 %2 %3")
        .arg(output)
        .arg(frequencyHz)
        .arg(pwmDuty(position, reversePhase));
}

QStringList frequencyCaptions()
{
    QStringList captions;
    for (const Frequency &f : Frequencies)
        captions << QLatin1String(f.caption);
    return captions;
}

int frequencyAt(int index)
{
    if (index < 0 || index >= int(Frequencies.size()))
        return Frequencies[DefaultFrequencyIndex].hz;
    return Frequencies[size_t(index)].hz;
}

QStringList switchOnCommands()
{
    return { QStringLiteral("AT+TMODE=pwm"), QStringLiteral("AT+LPTIO=off"),
        QStringLiteral("AT+Z") };
}

QStringList switchOffCommands()
{
    return { QStringLiteral("AT+TMODE=throughput"), QStringLiteral("AT+LPTIO=on"),
        QStringLiteral("AT+Z") };
}

} // namespace GpioCommands

} // namespace zel
