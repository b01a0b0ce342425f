/*
 * Frames one queued line, writes it to a port and decides whether it counts as sent, is to be
 * retried or is dropped. frameLine() builds the checksum frame first and puts the RS-485 address
 * in front of it; SendStep::run() adds what surrounds that, encodes it and writes. The queue
 * itself is left to the caller, who acts on the returned disposition. Failures are counted in the
 * SendStep, so the same object has to serve successive attempts.
 */
#include "serialsend.h"

#include "common/wirecodec.h"
#include "components/comerrors.h"

#include <algorithm>
#include <thread>

namespace zel {

namespace {

constexpr int GeneralCallAddress = 0xFF;
constexpr int DefaultAddress = 16;
constexpr Millis DrainPause { 1 };

int addressCode(const QString &rs485adr)
{
    const QString text = rs485adr.trimmed();
    bool ok = false;
    const int code = text.startsWith(u'$') ? text.mid(1).toInt(&ok, 16) : text.toInt(&ok, 10);
    // "$1F" gives 31; "70000" is out of range and falls back to 16, as unreadable text does.
    return ok && code >= 0 && code <= 0xFFFF ? code : DefaultAddress;
}

} // namespace

SerialWriter::~SerialWriter() = default;

QString rs485Address(bool generalCall, const QString &rs485adr)
{
    const int code = generalCall ? GeneralCallAddress : addressCode(rs485adr);
    if (code <= 0xFF)
        return decodeWire(QByteArray(1, char(code)));
    return QString(QChar(char16_t(code)));
}

QString checksumFrame(const QString &text)
{
    qint64 sum = 0;
    for (const QChar c : text)
        sum += c.unicode();
    // "AT" sums to 65 + 84 = 149 and becomes "$#149@AT".
    return QStringLiteral("$#%1@").arg(sum) + text;
}

QString frameLine(const QueuedLine &line, const SendFraming &framing)
{
    const QString body = framing.useCRC ? checksumFrame(line.text) : line.text;
    if (!framing.useRS485)
        return body;
    return rs485Address(line.generalCall, framing.rs485adr) + body;
}

SendOutcome SendStep::run(SerialWriter &port, const QueuedLine &line, const SendFraming &framing,
    const std::function<bool()> &stopping)
{
    SendOutcome out;
    out.framed = frameLine(line, framing);
    int error = 0;
    QString desc;
    if (framing.useCRC) {
        // Written at once: no start string, no writability checks, always with CR.
        port.sendBytes(encodeWire(QString(out.framed + u'\r')));
        error = port.lastError();
        desc = port.lastErrorDesc();
    } else if (port.canWrite(WriteCheck)) {
        const QString cr = framing.autoCR ? QStringLiteral("\r") : QString();
        port.sendBytes(encodeWire(QString(framing.startStr + out.framed + cr)));
        error = port.lastError();
        desc = port.lastErrorDesc();
        // Each canWrite() may block for up to WriteCheck, so `stopping` is asked between the
        // checks to let a shutdown end the wait.
        while (error == 0 && port.isOpen() && !stopping() && !port.canWrite(WriteCheck))
            std::this_thread::sleep_for(DrainPause);
        if (error != 0)
            out.reports.append({ error, comerror::writeFailureText(error, desc) });
    }
    // A port that does not become writable in time gets nothing, and the line counts as sent.
    if (error == 0)
        return out;
    ++m_failures;
    // ErrFrame raises the counter too: after three of them, the next failure of another kind drops
    // the line at once.
    if (error == comerror::ErrFrame || m_failures <= 3) {
        out.disposition = SendOutcome::Retry;
        return out;
    }
    m_failures = 0;
    out.reports.append({ error, comerror::dropText(error, desc) });
    out.disposition = SendOutcome::Dropped;
    return out;
}

Millis sendWait(std::optional<Millis> sinceLastWrite, Millis spacing)
{
    if (!sinceLastWrite)
        return Millis(0);
    // With a spacing of 50 ms, 20 ms since the last write leaves 30 to wait and 80 ms leaves 0.
    // `spacing` must not be negative, as std::clamp needs ordered bounds.
    return std::clamp(spacing - *sinceLastWrite, Millis(0), spacing);
}

} // namespace zel
