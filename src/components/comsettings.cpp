/*
 * Translates the component's settings, partly kept as text, into the values QSerialPort takes and
 * the levels of the two output lines.
 */
#include "comsettings.h"

namespace zel {

namespace {

int numberOr(const QString &text, int fallback)
{
    bool ok = false;
    // Surrounding spaces are allowed: " 19200 " gives 19200, while "" or "fast" gives the
    // fallback.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

QSerialPort::Parity parity(TParityBits bits)
{
    switch (bits) {
    case prOdd:
        return QSerialPort::OddParity;
    case prEven:
        return QSerialPort::EvenParity;
    case prMark:
        return QSerialPort::MarkParity;
    case prSpace:
        return QSerialPort::SpaceParity;
    case prNone:
        break;
    }
    return QSerialPort::NoParity;
}

} // namespace

PortConfig portConfig(const ComSettings &settings)
{
    PortConfig config;
    config.baudRate = numberOr(settings.baudRate, 9600);
    config.dataBits = numberOr(settings.dataBits, 8);
    config.parity = parity(settings.parityBits);
    config.stopBits
        = settings.stopBits == sbTwoStopBits ? QSerialPort::TwoStop : QSerialPort::OneStop;
    config.flowControl
        = settings.hardwareFlow ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl;
    return config;
}

OutputLevels outputLevels(const ComSettings &settings)
{
    // The order follows OutputLevels, RTS first: rts false with dtr true gives { true, false }, so
    // RTS is raised and DTR stays inactive.
    return { !settings.rts, !settings.dtr };
}

} // namespace zel
